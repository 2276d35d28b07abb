#pragma once

// The drop-down menus' background: the plain ClientBG colour, or the picture submenu.bmp.
enum class MenuBackgroundMode { PlainColour, Picture };
