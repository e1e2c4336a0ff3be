/*
 * Gives an invisible object an accessible face, so that a screen reader speaks the texts handed to
 * it. announce() stores the text and raises a show event; the accessible object then reads name
 * and description back from the Announcer. It keeps no copy, so it reports the latest text.
 */
#include "mainwindow/announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QStatusBar>

namespace kalvoro {

namespace {

class AccessibleAnnouncer : public QAccessibleObject {
public:
    explicit AccessibleAnnouncer(Announcer* announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(announcer()->statusBar());
    }
    // Not one of the status bar's children: a walk of the window never meets an old text.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return announcer()->text();
        case QAccessible::Description:
            return announcer()->description();
        default:
            return {};
        }
    }

private:
    // The constructor accepts only an Announcer, which makes the static cast valid.
    Announcer* announcer() const { return static_cast<Announcer*>(object()); }
};

// Qt asks the installed factories about other objects too; a null result leaves those to the next
// factory.
QAccessibleInterface* accessibleAnnouncer(const QString&, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new AccessibleAnnouncer(announcer);
    }
    return nullptr;
}

} // namespace

Announcer::Announcer(QStatusBar* statusBar) : QObject(statusBar), statusBar_(statusBar) {
    // The static makes the first Announcer install the factory, once for the whole program.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleAnnouncer);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void Announcer::announce(const QString& text, const QString& description) {
    // Both texts must be in place before the event goes out, because a reader may ask for them
    // while it is being handled.
    text_ = text;
    description_ = description;
    // Shown again for every text, the same text too: the reader speaks each showing.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace kalvoro
