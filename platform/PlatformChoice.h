#pragma once

namespace glyphor {

// On a Wayland desktop that also offers X11 (XWayland), Qt would pick its Wayland platform.
// Glyphor places its info window, shows windows without minimize and maximize buttons, keeps
// the collection window out of the taskbar and hands its clipboard text to a clipboard
// manager, and all of that needs X11. So wherever an X display is at hand (DISPLAY set), the
// program asks Qt for X11 first, with Wayland as the fallback should the X connection fail.
// A platform the user chose, with QT_QPA_PLATFORM or the -platform argument, is left alone.
// Must run before the application object is constructed, which is when Qt reads the choice.
void preferX11WhereAvailable(int argc, const char* const* argv);

} // namespace glyphor
