// Keyboard keys by name. The values are SDL's key codes, the codes the window reports.
#pragma once

#include <SDL_keycode.h>

namespace platform {

// GetKey and its siblings cast these values to int and look them up among the codes taken from raw
// events, so each must equal the code SDL reports. They are key codes, which follow the keyboard
// layout, not the physical position of a key.
enum class KeyCode : int {
    None = SDLK_UNKNOWN,
    Backspace = SDLK_BACKSPACE,
    Tab = SDLK_TAB,
    Return = SDLK_RETURN,
    Escape = SDLK_ESCAPE,
    Space = SDLK_SPACE,
    BackQuote = SDLK_BACKQUOTE,
    Minus = SDLK_MINUS,
    Equals = SDLK_EQUALS,
    // The main row of digits.
    Alpha0 = SDLK_0, Alpha1 = SDLK_1, Alpha2 = SDLK_2, Alpha3 = SDLK_3, Alpha4 = SDLK_4,
    Alpha5 = SDLK_5, Alpha6 = SDLK_6, Alpha7 = SDLK_7, Alpha8 = SDLK_8, Alpha9 = SDLK_9,
    A = SDLK_a, B = SDLK_b, C = SDLK_c, D = SDLK_d, E = SDLK_e, F = SDLK_f, G = SDLK_g,
    H = SDLK_h, I = SDLK_i, J = SDLK_j, K = SDLK_k, L = SDLK_l, M = SDLK_m, N = SDLK_n,
    O = SDLK_o, P = SDLK_p, Q = SDLK_q, R = SDLK_r, S = SDLK_s, T = SDLK_t, U = SDLK_u,
    V = SDLK_v, W = SDLK_w, X = SDLK_x, Y = SDLK_y, Z = SDLK_z,
    // Keypad digits are separate from the main row: holding Keypad1 does not make Alpha1 read
    // true. SDL builds keypad, arrow, function and modifier codes from the scancode plus a high
    // bit, so they are far too large to index an array.
    Keypad0 = SDLK_KP_0, Keypad1 = SDLK_KP_1, Keypad2 = SDLK_KP_2, Keypad3 = SDLK_KP_3,
    Keypad4 = SDLK_KP_4, Keypad5 = SDLK_KP_5, Keypad6 = SDLK_KP_6, Keypad7 = SDLK_KP_7,
    Keypad8 = SDLK_KP_8, Keypad9 = SDLK_KP_9,
    UpArrow = SDLK_UP, DownArrow = SDLK_DOWN, LeftArrow = SDLK_LEFT, RightArrow = SDLK_RIGHT,
    F1 = SDLK_F1, F2 = SDLK_F2, F3 = SDLK_F3, F4 = SDLK_F4, F5 = SDLK_F5, F6 = SDLK_F6,
    F7 = SDLK_F7, F8 = SDLK_F8, F9 = SDLK_F9, F10 = SDLK_F10, F11 = SDLK_F11, F12 = SDLK_F12,
    LeftShift = SDLK_LSHIFT, RightShift = SDLK_RSHIFT,
    LeftControl = SDLK_LCTRL, RightControl = SDLK_RCTRL,
    LeftAlt = SDLK_LALT, RightAlt = SDLK_RALT,
};

}  // namespace platform
