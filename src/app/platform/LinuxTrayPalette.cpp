/*
 * Reads the tray's foreground colour from the X server in three steps: find the atoms, find the
 * window that owns the tray selection, then read the colour property from that window. Each step
 * needs the result of the one before, and a failure at any of them gives no colour. Every request
 * waits for its reply, and nothing is cached between calls.
 */
#include "LinuxTrayPalette.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace kavori {

namespace {

// xcb replies are allocated with malloc, so they must be released with free, not delete.
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const QByteArray& name)
{
    // The true argument asks only for an existing atom. A name no client has registered gives
    // XCB_ATOM_NONE, which foreground takes as no tray colours.
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, true, uint16_t(name.size()), name.constData()), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

std::optional<QColor> LinuxTrayPalette::foreground() const
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    // The tray of the default screen: one X screen spans every monitor on today's desktops.
    const xcb_atom_t selection = atom(connection, QByteArrayLiteral("_NET_SYSTEM_TRAY_S0"));
    const xcb_atom_t colors = atom(connection, QByteArrayLiteral("_NET_SYSTEM_TRAY_COLORS"));
    if (selection == XCB_ATOM_NONE || colors == XCB_ATOM_NONE)
        return std::nullopt;
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr), &std::free);
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return std::nullopt;
    // Four colours of three 16-bit channels each: the first is the normal foreground.
    Reply<xcb_get_property_reply_t> property(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, false, owner->owner, colors, XCB_ATOM_CARDINAL, 0, 12), nullptr),
        &std::free);
    // The length is in bytes, so 3 * 4 demands three 32-bit values, enough for the first colour
    // even if the other three are absent.
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) < 3 * 4)
        return std::nullopt;
    const auto* channels = static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
    // Each channel sits in the low 16 bits of its value: 65535, 0, 0 gives full red.
    return QColor::fromRgba64(quint16(channels[0]), quint16(channels[1]), quint16(channels[2]));
}

} // namespace kavori
