#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// Records the accessibility events the program sends, as a screen reader's bridge would get
// them. Headless, Qt's platform accessibility stays off, and an off one drops every event
// before any handler sees it; switching it on needs Qt's platform API.
class AccessibilitySpy {
public:
    struct Event {
        QAccessible::Event type;
        QPointer<QObject> object;
        int child;
        QAccessible::Role role;
        QString name;
    };

    AccessibilitySpy() {
        if (QPlatformAccessibility* platform =
                QGuiApplicationPrivate::platformIntegration()->accessibility()) {
            platform->setActive(true);
        }
        events().clear();
        QAccessible::installUpdateHandler(&AccessibilitySpy::record);
    }
    ~AccessibilitySpy() { QAccessible::installUpdateHandler(nullptr); }

    static QList<Event>& events() {
        static QList<Event> list;
        return list;
    }
    void clear() { events().clear(); }

    // The names of the events of one type and role, in order.
    QStringList names(QAccessible::Event type, QAccessible::Role role) const {
        QStringList result;
        for (const Event& e : events()) {
            if (e.type == type && e.role == role) {
                result << e.name;
            }
        }
        return result;
    }

    // Whether an event of the type came from the object (or one of its children).
    bool sent(QAccessible::Event type, const QObject* from) const {
        for (const Event& e : events()) {
            if (e.type == type && e.object == from) {
                return true;
            }
        }
        return false;
    }

private:
    static void record(QAccessibleEvent* event) {
        Event e{event->type(), event->object(), event->child(), QAccessible::NoRole, {}};
        if (QAccessibleInterface* iface = event->accessibleInterface()) {
            e.role = iface->role();
            e.name = iface->text(QAccessible::Name);
        }
        events().append(e);
    }
};
