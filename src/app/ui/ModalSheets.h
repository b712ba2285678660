#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kavori {

// The sheets a screen lays over itself (importing tasks, a new notebook, an exam) that hold the
// window as its own overlays do: while one is up, keys, focus, clicks on the rest of the window
// and moves to another screen stay with it, so what was typed in it is not thrown away. A screen
// adds the layer it shows and removes it when the sheet closes; a layer destroyed goes by itself.
class ModalSheets : public QObject {
    Q_OBJECT
public:
    static ModalSheets& shared();

    void add(QWidget* layer);
    void remove(QWidget* layer);
    // The sheet added last of those shown inside `within`, or none.
    QWidget* topIn(const QWidget* within) const;

Q_SIGNALS:
    void changed();

private:
    QList<QPointer<QWidget>> m_layers;
};

} // namespace kavori
