/*
 * Runs a panel's opening and closing as a scale tween, plus a task that hides the panel after
 * shrinking. Both are kept on the element, in tween and hideTask_, so a later call can find and
 * stop or join a close still under way. A panel with no interface has no scheduler and jumps
 * straight to its end state.
 */
#include "ui/panel_animation.h"

#include "ui/interface.h"

namespace hexfront {
namespace {

Task HideWhenShrunk(TaskHandle shrink, Element* panel, std::function<void()> afterClosed) {
    co_await shrink;
    panel->SetVisible(false);
    if (afterClosed) {
        afterClosed();
    }
}

}  // namespace

struct PanelAnimator {
    static bool Animating(const Element& panel) {
        return IsTweening(panel.tween) || !panel.hideTask_.IsDone();
    }

    static TaskHandle Open(Element& panel, Vec2 from) {
        // Has to come first: a close left running would hide the panel again once its shrink
        // ended.
        panel.hideTask_.Stop();
        panel.scale = from;
        panel.SetVisible(true);
        if (panel.ui() == nullptr) {
            panel.scale = {1.0f, 1.0f};
            return {};
        }
        return TweenTo(panel.ui()->scheduler(), panel.tween, panel.scale, Vec2{1.0f, 1.0f},
                       kPanelAnimationSeconds);
    }

    static TaskHandle Close(Element& panel, Vec2 to, std::function<void()> afterClosed) {
        if (!panel.hideTask_.IsDone()) {
            return panel.hideTask_;  // already closing
        }
        if (!panel.IsVisible() || panel.ui() == nullptr) {
            panel.scale = to;
            panel.SetVisible(false);
            if (afterClosed) {
                afterClosed();
            }
            return {};
        }
        Scheduler& scheduler = panel.ui()->scheduler();
        // Shrinks from the current scale, so a panel closed halfway through opening does not jump
        // to full size first.
        const TaskHandle shrink =
            TweenTo(scheduler, panel.tween, panel.scale, to, kPanelAnimationSeconds);
        // Until this task is done the panel counts as animating and further closes join it.
        panel.hideTask_ =
            scheduler.Start(HideWhenShrunk(shrink, &panel, std::move(afterClosed)), &panel);
        return panel.hideTask_;
    }
};

TaskHandle OpenPanel(Element& panel) {
    return PanelAnimator::Open(panel, {0.0f, 0.0f});
}

TaskHandle ClosePanel(Element& panel, std::function<void()> afterClosed) {
    return PanelAnimator::Close(panel, {0.0f, 0.0f}, std::move(afterClosed));
}

TaskHandle OpenPanelOneSided(Element& panel) {
    return PanelAnimator::Open(panel, {1.0f, 0.0f});
}

TaskHandle ClosePanelOneSided(Element& panel) {
    return PanelAnimator::Close(panel, {1.0f, 0.0f}, {});
}

bool IsPanelAnimating(const Element& panel) {
    return PanelAnimator::Animating(panel);
}

}  // namespace hexfront
