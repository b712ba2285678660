/*
 * Keeps one shared list of layers in the order they were added, and emits changed() when a layer
 * is added, removed or destroyed.
 */
#include "ModalSheets.h"

namespace kavori {

ModalSheets& ModalSheets::shared()
{
    static ModalSheets sheets;
    return sheets;
}

void ModalSheets::add(QWidget* layer)
{
    if (!layer || m_layers.contains(layer))
        return;
    m_layers.append(layer);
    // QPointers to the layer are already null when destroyed is emitted, so its entry is found by
    // null.
    connect(layer, &QObject::destroyed, this, [this] {
        m_layers.removeAll(nullptr);
        Q_EMIT changed();
    });
    Q_EMIT changed();
}

void ModalSheets::remove(QWidget* layer)
{
    if (!layer || !m_layers.removeAll(layer))
        return;
    // Without this, adding the layer again would leave it with two connections.
    disconnect(layer, &QObject::destroyed, this, nullptr);
    Q_EMIT changed();
}

QWidget* ModalSheets::topIn(const QWidget* within) const
{
    for (auto it = m_layers.crbegin(); it != m_layers.crend(); ++it) {
        QWidget* layer = *it;
        if (layer && within && layer->isVisibleTo(within->window()) && within->isAncestorOf(layer))
            return layer;
    }
    return nullptr;
}

} // namespace kavori
