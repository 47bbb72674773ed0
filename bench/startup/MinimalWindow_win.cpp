// The least a Win32 program does to show a window: register a class, create the window at the size
// plux opens with, show it and paint it once, then wait in its message loop. With "/controls" the
// window also holds the system's controls that plux shows from its start, a status bar of the common
// controls and a drop-down combo box, and so shows what they alone cost. With "/tree" it makes the
// windows plux makes, in the same places of the tree, as plain windows that only fill their background:
// the task bar's window that owns the main one, the four docks, the three bars (the combo box on the
// last), the panel and the report view inside it, and the status bar. That is what the windows alone
// cost, before anything is drawn in them.
#include <windows.h>

#include <commctrl.h>

#include <cstring>

namespace {

constexpr const char* kMainClass = "MinimalWindow";
constexpr const char* kPlainClass = "MinimalPlain";

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(window, &paint);
            RECT client;
            GetClientRect(window, &client);
            FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            DrawTextA(dc, "Minimal window", -1, &client, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool RegisterClasses(HINSTANCE instance) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    windowClass.lpszClassName = kMainClass;
    if (!RegisterClassA(&windowClass))
        return false;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kPlainClass;
    return RegisterClassA(&windowClass) != 0;
}

HWND Plain(HWND parent, int left, int top, int width, int height) {
    return CreateWindowExA(0, kPlainClass, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, left, top, width, height,
                           parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// Shown without a size at the middle of the screen, as plux's own, so that the task bar has a button.
HWND TaskBarWindow(HINSTANCE instance) {
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2, y = GetSystemMetrics(SM_CYSCREEN) / 2;
    const HWND window = CreateWindowExA(0, kMainClass, "Minimal", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                        x, y, 0, 0, nullptr, nullptr, instance, nullptr);
    if (window)
        ShowWindow(window, SW_SHOWNOACTIVATE);
    return window;
}

// The status bar as plux's: placed by its parent when it is given a height, otherwise where it puts itself.
void CreateStatusBar(HWND parent, const RECT* bounds) {
    const DWORD placement = bounds ? CCS_NORESIZE | CCS_NOPARENTALIGN : 0;
    const RECT at = bounds ? *bounds : RECT{};
    CreateWindowExA(0, STATUSCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP | placement, at.left, at.top,
                    at.right - at.left, at.bottom - at.top, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

void CreateComboBox(HWND parent, int left, int top) {
    CreateWindowExA(0, "COMBOBOX", nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, left, top, 160, 200,
                    parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// At the places plux's layout gives them in a window of the size it opens with.
void CreateTree(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    const int width = client.right, height = client.bottom, docksHeight = 50, statusHeight = 20;
    const int middle = height - statusHeight - docksHeight;
    const HWND topDock = Plain(window, 0, 0, width, docksHeight);
    Plain(window, 0, height - statusHeight, width, 0);
    Plain(window, 0, docksHeight, 0, middle);
    Plain(window, width, docksHeight, 0, middle);
    Plain(topDock, 0, 0, width, 24);
    Plain(topDock, 0, 25, 200, 25);
    CreateComboBox(Plain(topDock, 200, 25, 300, 25), 8, 2);
    const HWND panel = Plain(window, 0, docksHeight, width, middle);
    Plain(panel, 1, 1, width - 2, middle - 2);
    const RECT statusBounds{0, height - statusHeight, width, height};
    CreateStatusBar(window, &statusBounds);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
    const bool withControls = std::strstr(commandLine, "/controls") != nullptr;
    const bool withTree = std::strstr(commandLine, "/tree") != nullptr;
    if (withControls || withTree) {
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
        InitCommonControlsEx(&classes);
    }
    if (!RegisterClasses(instance))
        return 1;
    const HWND owner = withTree ? TaskBarWindow(instance) : nullptr;
    const DWORD style = WS_OVERLAPPEDWINDOW | (withTree ? WS_CLIPCHILDREN : 0);
    const HWND window =
        CreateWindowExA(0, kMainClass, "", style, 227, 114, 696, 480, owner, nullptr, instance, nullptr);
    if (!window)
        return 1;
    if (withTree) {
        CreateTree(window);
    } else if (withControls) {
        CreateStatusBar(window, nullptr);
        CreateComboBox(window, 8, 8);
    }
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
