/*
 * Keeps one window for each bar of a TBarManager and sets it in one of four dock sites or in a
 * floating window of its own. Create makes the docks and runs BarsChanged, which hides and sets
 * aside the windows of bars that are gone, makes windows for new bars inside the top dock, moves
 * floating bars into their float windows and then tells the host. PlaceDocks later sizes the docks
 * around the area the host gives and returns what is left. Windows that are set aside wait in
 * retired_ until the next message reaches PreTranslate, so none is destroyed while it is still
 * handling a message. PreTranslate gives each message first to the main menu's keys, then checks
 * it for F6, Return and Escape.
 */
#include "toolkit/bars/view/BarViews_win.h"

#include <algorithm>

#include "toolkit/bars/model/BarKeyboard.h"
#include "toolkit/win/Handles_win.h"
#include "toolkit/win/Win32Error_win.h"

namespace {

// Bar entries use the bar's index plus one, so an entry that matches a bar index cannot reach this
// value, and a return of 0 from the menu means nothing was picked.
constexpr UINT kCustomizeEntry = 0x7000;  // past the bars' entries, which count from 1

// Hides and hands over the windows whose bar is gone.
template <typename Window>
void Retire(std::vector<std::unique_ptr<Window>>& windows,
            const TBarManager& manager,
            std::vector<std::unique_ptr<TWindow>>& retired) {
    // Moving a window out leaves a null slot, which the erase after the loop removes, so the
    // vector is not changed while it is walked.
    for (auto& window : windows) {
        if (manager.FindBar(window->Id()))
            continue;
        ShowWindow(window->Handle(), SW_HIDE);
        retired.push_back(std::move(window));
    }
    std::erase(windows, nullptr);
}

}  // namespace

// The manager keeps a reference to this object until the destructor removes it, so the manager
// must outlive it.
TBarViews::TBarViews(const TBarViewContext& context) : context_(context) {
    context_.Manager->AddListener(*this);
}

TBarViews::~TBarViews() {
    context_.Manager->RemoveListener(*this);
}

// Bars that exist before Create get no windows until this call, because BarsChanged returns early
// while parent_ is null.
void TBarViews::Create(HWND parent) {
    parent_ = parent;
    for (TDockingStyle side : {TDockingStyle::Top, TDockingStyle::Bottom, TDockingStyle::Left, TDockingStyle::Right}) {
        docks_.push_back(std::make_unique<TDockSite>(context_, AsOwner(), side));
        docks_.back()->Create(parent);
    }
    BarsChanged();
}

bool TBarViews::PreTranslate(const MSG& message) {
    // Windows set aside while the last message was handled are destroyed here, after their
    // messages have finished.
    retired_.clear();
    if (menuKeys_ && menuKeys_->PreTranslate(message))
        return true;
    return KeyboardFocusKey(message);
}

bool TBarViews::KeyboardFocusKey(const MSG& message) {
    if (message.message != WM_KEYDOWN)
        return false;
    // Shift+F6 walks the bar cycle backwards.
    if (message.wParam == VK_F6) {
        MoveKeyboardFocus(GetKeyState(VK_SHIFT) < 0);
        return true;
    }
    if (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE)
        return false;
    // any_of stops at the first bar window that takes focus back, so at most one window acts on a
    // single Return or Escape.
    return std::any_of(barWindows_.begin(), barWindows_.end(),
                       [](const auto& window) { return window->TakeFocusBackFromControl(); });
}

void TBarViews::MoveKeyboardFocus(bool backwards) {
    std::optional<TBarId> current;
    for (const auto& window : barWindows_)
        if (window->HasFocus() || window->HoldsControlWithFocus())
            current = window->Id();
    // When several windows report focus, the last one in barWindows_ counts as the current one.
    // When the cycle gives no next stop, focus goes back to the host's content.
    const std::optional<TBarId> next = NextKeyboardStop(KeyboardBarCycle(*context_.Manager), current, backwards);
    if (next)
        WindowOf(*next)->TakeFocus();
    else
        context_.Host->FocusContent();
}

bool TBarViews::HoldsWindow(HWND window) const {
    return std::any_of(floatWindows_.begin(), floatWindows_.end(), [&](const auto& floating) {
        // IsChild also matches deeper descendants, so any control inside a floating bar counts.
        return window == floating->Handle() || IsChild(floating->Handle(), window);
    });
}

void TBarViews::RepaintFloatWindows() const {
    for (const auto& floating : floatWindows_)
        RedrawWindow(floating->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

// Every bar window shows the hook's marks, or drops them.
void TBarViews::SetInputHook(TBarInputHook* hook) {
    inputHook_ = hook;
    for (const auto& window : barWindows_)
        InvalidateRect(window->Handle(), nullptr, FALSE);
}

void TBarViews::BarsChanged() {
    if (!parent_)
        return;
    // The order matters: stale windows go first, new bars then get windows, and only after that
    // can PutIntoHolders find a window for every bar.
    RetireWindowsOfGoneBars();
    CreateWindowsOfNewBars();
    PutIntoHolders();
    context_.Host->DocksChanged();
}

void TBarViews::RetireWindowsOfGoneBars() {
    // The menu keys hold a reference to the main menu's bar window, so they are dropped before
    // that window is retired.
    if (menuKeysBar_ && !context_.Manager->FindBar(menuKeysBar_->Id())) {
        menuKeys_.reset();
        menuKeysBar_ = nullptr;
    }
    Retire(barWindows_, *context_.Manager, retired_);
    Retire(floatWindows_, *context_.Manager, retired_);
}

void TBarViews::CreateWindowsOfNewBars() {
    for (std::size_t i = 0; i < context_.Manager->BarCount(); ++i) {
        const TBar& bar = context_.Manager->Bar(i);
        if (WindowOf(bar.Id))
            continue;
        auto window = std::make_unique<TBarWindow>(context_, AsOwner(), bar.Id);
        window->Create(DockOf(TDockingStyle::Top).Handle());
        // Only the first main-menu bar that has no menu keys yet gets them.
        if (bar.IsMainMenu && !menuKeys_) {
            menuKeys_ = std::make_unique<TMenuBarKeys>(*window);
            menuKeysBar_ = window.get();
        }
        barWindows_.push_back(std::move(window));
    }
}

// Docked bars go into their docks when the host places them; floating ones into their own windows now.
void TBarViews::PutIntoHolders() {
    for (std::size_t i = 0; i < context_.Manager->BarCount(); ++i) {
        const TBar& bar = context_.Manager->Bar(i);
        // This dereference is valid because CreateWindowsOfNewBars has just made a window for each
        // bar.
        TBarWindow& window = *WindowOf(bar.Id);
        const auto floating =
            std::find_if(floatWindows_.begin(), floatWindows_.end(), [&](const auto& f) { return f->Id() == bar.Id; });
        if (bar.Visible && !bar.Docked()) {
            FloatWindowOf(bar.Id).Hold(window);
            continue;
        }
        // A bar that is docked again, or hidden, loses its float window. A later float creates a
        // fresh one through FloatWindowOf.
        if (floating != floatWindows_.end())
            RetireFloatWindow(floating);
        if (!bar.Visible)
            ShowWindow(window.Handle(), SW_HIDE);
    }
}

// A floating window serves one float. Under Wine, a window the window manager has taken over (it was
// once active) and that is shown again can keep a place of its own that is not where the screen shows
// it, and presses then miss it; a new window has no such past. It goes once its messages are done.
void TBarViews::RetireFloatWindow(std::vector<std::unique_ptr<TFloatWindow>>::iterator floating) {
    (*floating)->Release(DockOf(TDockingStyle::Top).Handle());
    // Release is given the top dock, the same parent new bar windows start in.
    retired_.push_back(std::move(*floating));
    floatWindows_.erase(floating);
}

RECT TBarViews::PlaceDocks(const RECT& area) {
    area_ = area;
    auto barsOn = [&](TDockingStyle side) {
        std::vector<TBarWindow*> windows;
        for (std::size_t i = 0; i < context_.Manager->BarCount(); ++i) {
            const TBar& bar = context_.Manager->Bar(i);
            if (bar.Visible && bar.DockingStyle == side)
                windows.push_back(WindowOf(bar.Id));
        }
        return windows;
    };
    // Top and bottom span the full width; the side docks take only what those two leave. For
    // example, an area of 800×600 with top 50 and bottom 20 gives sides of 530; with left 30 and
    // right 0 the call returns {30, 50, 800, 580}.
    const int width = std::max(0L, area.right - area.left);
    const int top = DockOf(TDockingStyle::Top).Arrange(barsOn(TDockingStyle::Top), width);
    const int bottom = DockOf(TDockingStyle::Bottom).Arrange(barsOn(TDockingStyle::Bottom), width);
    const int sideLength = std::max(0, static_cast<int>(area.bottom - area.top) - top - bottom);
    const int left = DockOf(TDockingStyle::Left).Arrange(barsOn(TDockingStyle::Left), sideLength);
    const int right = DockOf(TDockingStyle::Right).Arrange(barsOn(TDockingStyle::Right), sideLength);
    DockOf(TDockingStyle::Top).MoveTo(RECT{area.left, area.top, area.right, area.top + top});
    DockOf(TDockingStyle::Bottom).MoveTo(RECT{area.left, area.bottom - bottom, area.right, area.bottom});
    DockOf(TDockingStyle::Left).MoveTo(RECT{area.left, area.top + top, area.left + left, area.bottom - bottom});
    DockOf(TDockingStyle::Right).MoveTo(RECT{area.right - right, area.top + top, area.right, area.bottom - bottom});
    return RECT{area.left + left, area.top + top, area.right - right, area.bottom - bottom};
}

TBarWindow* TBarViews::WindowOf(TBarId bar) const {
    for (const auto& window : barWindows_)
        if (window->Id() == bar)
            return window.get();
    return nullptr;
}

TFloatWindow* TBarViews::FindFloatWindow(TBarId bar) const {
    for (const auto& window : floatWindows_)
        if (window->Id() == bar)
            return window.get();
    return nullptr;
}

// The float window is created on demand with the host window as its parent, and it is reused while
// the bar stays afloat.
TFloatWindow& TBarViews::FloatWindowOf(TBarId bar) {
    if (TFloatWindow* window = FindFloatWindow(bar))
        return *window;
    floatWindows_.push_back(std::make_unique<TFloatWindow>(context_, AsOwner(), bar));
    floatWindows_.back()->Create(parent_);
    return *floatWindows_.back();
}

TDockSite& TBarViews::DockOf(TDockingStyle side) const {
    for (const auto& dock : docks_)
        if (dock->Side() == side)
            return *dock;
    // With the four sides made in Create, this fallback is reached only for a side that none of
    // the docks has.
    return *docks_.front();
}

// Every bar but the main menu can be hidden and shown from here.
void TBarViews::ShowBarsMenu(POINT screenPoint) {
    if (!context_.Manager->AllowCustomizing)
        return;
    TScopedMenu menu(CreatePopupMenu());
    if (!menu)
        ThrowLastError("CreatePopupMenu");
    for (std::size_t i = 0; i < context_.Manager->BarCount(); ++i) {
        const TBar& bar = context_.Manager->Bar(i);
        if (bar.IsMainMenu)
            continue;
        // The id is the manager index plus one even though the main menu is skipped, so picked - 1
        // maps straight back to the bar.
        if (!AppendMenuA(menu.Get(), MF_STRING | (bar.Visible ? MF_CHECKED : MF_UNCHECKED), i + 1, bar.Caption.c_str()))
            ThrowLastError("AppendMenu");
    }
    // Customizing is offered only while no input hook is set, and the result is checked against
    // the same flag before Customize runs.
    const bool offersCustomize = customization_ && !inputHook_;
    if (offersCustomize && (!AppendMenuA(menu.Get(), MF_SEPARATOR, 0, nullptr) ||
                            !AppendMenuA(menu.Get(), MF_STRING, kCustomizeEntry, "&Customize...")))
        ThrowLastError("AppendMenu");
    const int picked = static_cast<int>(
        TrackPopupMenuEx(menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, parent_, nullptr));
    if (picked == static_cast<int>(kCustomizeEntry) && offersCustomize) {
        customization_->Customize(GetAncestor(parent_, GA_ROOT));
        return;
    }
    // The range check discards a dismissed menu (0) and any id outside the bar entries.
    if (picked <= 0 || static_cast<std::size_t>(picked) > context_.Manager->BarCount())
        return;
    const TBar& bar = context_.Manager->Bar(static_cast<std::size_t>(picked - 1));
    context_.Manager->SetBarVisible(bar.Id, !bar.Visible);
}
