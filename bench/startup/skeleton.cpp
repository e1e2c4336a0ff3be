// A bare Qt program with the same kinds of controls as the main window (a tool bar with a
// button, a search box, a list view and a status bar) and no data: the yardstick for the
// program's start-up time, which is mostly the toolkit's own.

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QStatusBar>
#include <QStringListModel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Belgische postcodes"));

    auto* toolBar = window.addToolBar(QStringLiteral("Tools"));
    auto* button = new QToolButton();
    button->setText(QStringLiteral("Help"));
    toolBar->addWidget(button);

    auto* central = new QWidget();
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLineEdit());
    auto* list = new QListView();
    list->setModel(new QStringListModel(&window));
    layout->addWidget(list);
    window.setCentralWidget(central);
    window.setStatusBar(new QStatusBar());

    window.resize(262, 253);
    window.show();
    return app.exec();
}
