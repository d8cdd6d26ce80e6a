#include "drawing/app.h"

#include <QCoreApplication>
#include <QObject>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "drawing/qt_internal.h"
#include "drawing/view_scale.h"
#include "drawing/window.h"

App::App(std::unique_ptr<Clock> clock, std::uint64_t seed, bool headless)
    : clock_(std::move(clock)), random_(seed), headless_(headless) {
    random_.setClock([this] { return clock_->secondsSinceMidnight(); });
    if (auto* sys = dynamic_cast<SystemClock*>(clock_.get()); sys && !headless_) {
        sys->onIdle = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    }
}

App::~App() {
    if (window_) window_->release();
    timers_.clear();
    stack_.clear();
    active_ = nullptr;
    graveyard_.clear();
    owned_.clear();
}

void App::setScreenGeometry(int widthPx, int heightPx, double dpr) {
    viewScale_ = screenScale(widthPx, heightPx);
    dpr_ = dpr > 0 ? dpr : 1.0;
}

void App::screenChanged(int widthPx, int heightPx, double dpr) {
    setScreenGeometry(widthPx, heightPx, dpr);
    for (Form* f : stack_) {
        SurfaceImpl& surface = f->surface();
        if (!surface.image.isNull())
            surface.ensure(surfaceWidthPx(), surfaceHeightPx(), density(), qc(f->backColor()));
        f->controlChanged();
    }
    if (window_) window_->refit();
    flushPaints();
}

void App::keepScreenWatch(std::unique_ptr<QObject> watch) {
    screenWatch_ = std::move(watch);
}

void App::registerScreen(const Text& name, Factory f) {
    factories_[name] = std::move(f);
}

Form* App::find(const Text& name) const {
    for (Form* f : stack_)
        if (f->name() == name) return f;
    return nullptr;
}

std::vector<std::string> App::fautes() const {
    std::vector<std::string> out;
    if (program_) program_->verifieInvariants(out);
    if (active_) {
        active_->verifieInvariants(out);
        active_->labelsPastEdges(out);
        active_->textsPastEdges(out);
    }
    return out;
}

void App::bringToFront(Form* f) {
    auto it = std::find(stack_.begin(), stack_.end(), f);
    if (it != stack_.end()) stack_.erase(it);
    stack_.push_back(f);
}

void App::activate(Form* f) {
    bringToFront(f);
    active_ = f;
    frontSince_ = clock_->monotonic();
    activeLost_ = false;
    f->Form_Activate();
}

void App::show(const Text& name) {
    if (ended_) return;
    Form* f = find(name);
    if (!f) {
        auto fac = factories_.find(name);
        if (fac == factories_.end()) throw std::logic_error("no screen named " + toUtf8(name));
        owned_.push_back(fac->second(*this));
        f = owned_.back().get();
        f->markLoaded(true);
        stack_.push_back(f);
        // Timers set running when the screen was made start their first interval now.
        for (auto& c : f->controls())
            if (c->kind() == ControlKind::Timer) timerChanged(static_cast<Timer&>(*c));
        f->Form_Load();
        if (!f->isLoaded()) return; // its Load unloaded it
    }
    if (f == active_) {
        bringToFront(f);
        return;
    }
    activate(f);
}

void App::unload(const Text& name) {
    if (Form* f = find(name)) unload(*f);
}

void App::unload(Form& form) {
    if (!form.isLoaded()) return;
    form.markLoaded(false);
    std::erase(stack_, &form);
    std::erase_if(timers_, [&](Timer* t) { return &t->form() == &form; });
    std::erase_if(pressed_, [&](const auto& held) { return &held.second->form() == &form; });
    if (pushedIn_ && &pushedIn_->form() == &form) pushedIn_ = nullptr;
    std::erase_if(queue_, [&](const Input& in) { return in.form == &form; });
    if (active_ == &form) {
        active_ = nullptr;
        activeLost_ = true;
    }
    if (window_) window_->forget(form);
    auto it = std::find_if(owned_.begin(), owned_.end(), [&](auto& p) { return p.get() == &form; });
    if (it != owned_.end()) {
        graveyard_.push_back(std::move(*it));
        owned_.erase(it);
    }
    if (depth_ == 0) afterEvent();
}

void App::closeByBox(Form& form) {
    input({Input::Close, 0, 0, &form, 0, 0});
}

void App::closeByWindowManager(Form& form) {
    const double now = clock_->monotonic();
    const bool soon = now - frontSince_ < 1.0 || now - lastClose_ < 0.5;
    lastClose_ = now;
    if (!soon) closeByBox(form);
}

void App::windowDestroyed() {
    input({Input::End, 0, 0, nullptr, 0, 0});
}

void App::end() {
    throw ProgramEnded{};
}

// The screens the window shows: from the topmost one that fills it up.
std::vector<Form*> App::shownScreens() const {
    std::size_t bottom = 0;
    for (std::size_t i = stack_.size(); i-- > 0;)
        if (fillsScreen(*stack_[i])) {
            bottom = i;
            break;
        }
    return {stack_.begin() + static_cast<std::ptrdiff_t>(bottom), stack_.end()};
}

void App::showWindow() {
    if (headless_ || ended_ || stack_.empty()) return;
    if (!window_) window_ = std::make_unique<ProgramWindow>(*this);
    window_->showScreens(shownScreens());
}

void App::endNow() {
    ended_ = true;
    if (window_) window_->release();
    timers_.clear();
    queue_.clear();
    pressed_.clear();
    pushedIn_ = nullptr;
    active_ = nullptr;
    for (Form* f : stack_)
        f->markLoaded(false);
    stack_.clear();
    for (auto& f : owned_)
        graveyard_.push_back(std::move(f));
    owned_.clear();
    if (onEnded) onEnded();
}

void App::dispatch(const std::function<void()>& fn) {
    if (ended_) return;
    ++depth_;
    try {
        fn();
    } catch (ProgramEnded&) {
        if (depth_ > 1) {
            --depth_;
            throw;
        }
        --depth_;
        endNow();
        graveyard_.clear();
        return;
    } catch (...) {
        --depth_;
        throw;
    }
    --depth_;
    if (depth_ == 0) {
        afterEvent();
        if (depth_ == 0 && !waiting_) {
            flushPaints();
            armTimers();
        }
    }
}

void App::afterEvent() {
    graveyard_.clear();
    if (ended_) return;
    if (activeLost_ && !active_) {
        activeLost_ = false;
        if (!stack_.empty()) {
            Form* top = stack_.back();
            dispatch([&] { activate(top); });
            return; // that dispatch ran afterEvent again
        }
    }
    if (program_ && stack_.empty()) { // the last screen is gone: the program ends
        dispatch([&] { end(); });
        return;
    }
    while (!queue_.empty() && !ended_ && depth_ == 0 && !waiting_) {
        Input in = queue_.front();
        queue_.pop_front();
        deliver(in);
    }
}

void App::start(Program& program) {
    program_ = &program;
    program.registerScreens(*this);
    const Text first = program.startup();
    dispatch([&] { show(first); });
}

void App::input(const Input& in) {
    if (depth_ > 0 || waiting_)
        queue_.push_back(in);
    else
        deliver(in);
}

void App::keyDown(int keyCode, char32_t character) {
    input({Input::Key, keyCode, character, nullptr, 0, 0});
}
void App::mouseDown(Form& form, double x, double y, int button) {
    input({Input::Down, 0, 0, &form, x, y, button});
}
void App::mouseUp(Form& form, double x, double y, int button) {
    input({Input::Up, 0, 0, &form, x, y, button});
}
void App::mouseMove(Form& form, double x, double y) {
    input({Input::Move, 0, 0, &form, x, y});
}

void App::deliver(const Input& in) {
    switch (in.kind) {
    case Input::Close:
        dispatch([&] {
            if (!in.form->isLoaded()) return;
            if (in.form == active_) in.form->closeBox();
            unload(*in.form);
        });
        break;
    case Input::End:
        dispatch([&] { end(); });
        break;
    case Input::Key:
        deliverKey(in.keyCode, in.ch);
        break;
    case Input::Down:
        dispatch([&] {
            if (!in.form->isLoaded()) return;
            Control* c = in.form->controlAt(in.x, in.y);
            if (c)
                pressed_[in.button] = c;
            else
                pressed_.erase(in.button);
            if (in.button == mouse::Left)
                pushIn(c && c->enabled && c->kind() == ControlKind::Button ? c : nullptr);
            if (c && c->enabled && c->kind() == ControlKind::PictureBox) {
                auto* b = static_cast<PictureBox*>(c);
                if (b->onMouseDown) b->onMouseDown(in.x - c->left, in.y - c->top);
            }
        });
        break;
    case Input::Up:
        dispatch([&] {
            if (in.button == mouse::Left) pushIn(nullptr);
            if (!in.form->isLoaded()) return;
            const auto held = pressed_.find(in.button);
            if (held == pressed_.end()) return;
            Control* c = held->second;
            pressed_.erase(held);
            if (!c->form().isLoaded()) return;
            if (c->enabled && c->kind() == ControlKind::PictureBox) {
                auto* b = static_cast<PictureBox*>(c);
                if (b->onMouseUp) b->onMouseUp(in.x - c->left, in.y - c->top);
            }
            if (in.button == mouse::Left && in.form->controlAt(in.x, in.y) == c) click(*c);
        });
        break;
    case Input::Move:
        dispatch([&] {
            if (!in.form->isLoaded()) return;
            // A held button comes up while the pointer is off it, and goes in again over it.
            Control* c = in.form->controlAt(in.x, in.y);
            if (const auto held = pressed_.find(mouse::Left);
                held != pressed_.end() && held->second->kind() == ControlKind::Button &&
                held->second->enabled)
                pushIn(c == held->second ? c : nullptr);
            // A button, a check box or a picture box takes the moves over it; a disabled one
            // lets them through to the screen.
            if (c && c->enabled &&
                (c->kind() == ControlKind::Button || c->kind() == ControlKind::CheckBox ||
                 c->kind() == ControlKind::PictureBox))
                return;
            in.form->Form_MouseMove(in.form->fromPixels(in.x * kPixelsPerPoint),
                                    in.form->fromPixels(in.y * kPixelsPerPoint));
        });
        break;
    }
}

void App::pushIn(Control* c) {
    if (c == pushedIn_) return;
    if (pushedIn_ && pushedIn_->form().isLoaded()) pushedIn_->form().controlChanged();
    pushedIn_ = c;
    if (c) c->form().controlChanged();
}

void App::click(Control& c) {
    dispatch([&] {
        if (!c.form().isLoaded() || !c.visible || !c.enabled) return;
        if (c.kind() == ControlKind::CheckBox) {
            auto& cb = static_cast<CheckBox&>(c);
            cb.checked = !cb.checked;
        }
        if (c.kind() == ControlKind::Button) c.form().setFocus(static_cast<Button*>(&c));
        if (c.onClick) c.onClick();
    });
}

void App::deliverKey(int keyCode, char32_t ch) {
    dispatch([&] {
        Form* f = active_;
        if (!f) return;
        if (keyCode) f->Form_KeyDown(keyCode);
        if (!f->isLoaded()) return;
        if (ch) f->Form_KeyPress(ch);
        if (!f->isLoaded()) return;
        if (ch == 13 && f->keysClickFocusedButton) {
            Button* b = f->focusedButton();
            if (b && b->visible && b->enabled) click(*b);
        } else if (ch == 27) {
            for (auto& c : f->controls())
                if (c->kind() == ControlKind::Button && static_cast<Button&>(*c).cancel &&
                    c->visible && c->enabled) {
                    click(*c);
                    break;
                }
        }
    });
}

void App::wait(double seconds) {
    if (!(seconds > 0)) return;
    const bool was = waiting_;
    waiting_ = true;
    const double start = clock_->monotonic();
    for (;;) {
        const double elapsed = clock_->monotonic() - start;
        if (elapsed >= seconds || elapsed < 0) break;
        flushPaints();
        clock_->idle(seconds - elapsed);
    }
    waiting_ = was;
}

void App::timerChanged(Timer& t) {
    if (std::find(timers_.begin(), timers_.end(), &t) == timers_.end() && t.form().isLoaded())
        timers_.push_back(&t);
    t.nextDue = clock_->monotonic() + t.interval() / 1000.0;
}

void App::forgetTimer(Timer& t) {
    std::erase(timers_, &t);
}

void App::runTimers() {
    if (waiting_ || depth_ > 0 || ended_) return;
    const double now = clock_->monotonic();
    const std::vector<Timer*> snapshot = timers_;
    for (Timer* t : snapshot) {
        if (ended_) return;
        if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
        if (!t->isEnabled() || t->interval() <= 0 || t->nextDue > now) continue;
        // Kept on its own schedule; ticks more than an interval late merge into one.
        t->nextDue += t->interval() / 1000.0;
        if (t->nextDue <= now) t->nextDue = now + t->interval() / 1000.0;
        dispatch([&] {
            if (t->form().isLoaded() && t->onTimer) t->onTimer();
        });
    }
    armTimers();
}

void App::advance(double seconds) {
    auto* fake = dynamic_cast<FakeClock*>(clock_.get());
    if (!fake) throw std::logic_error("advance needs the fake clock");
    const double target = fake->monotonic() + seconds;
    for (int guard = 0; guard < 1000000 && !ended_; ++guard) {
        Timer* next = nullptr;
        for (Timer* t : timers_)
            if (t->isEnabled() && t->interval() > 0 && t->nextDue <= target &&
                (!next || t->nextDue < next->nextDue))
                next = t;
        if (!next) break;
        if (next->nextDue > fake->monotonic()) fake->advance(next->nextDue - fake->monotonic());
        next->nextDue += next->interval() / 1000.0;
        if (next->nextDue <= fake->monotonic())
            next->nextDue = fake->monotonic() + next->interval() / 1000.0;
        Timer* t = next;
        dispatch([&] {
            if (t->form().isLoaded() && t->onTimer) t->onTimer();
        });
    }
    if (fake->monotonic() < target) fake->advance(target - fake->monotonic());
}

void App::flushPaints() {
    showWindow();
    const std::vector<Form*> shown = window_ ? window_->screens() : std::vector<Form*>{};
    for (Form* f : stack_) {
        f->surface().endPainting();
        const Form::Dirty d = f->takeDirty();
        if (!d.any || !window_ || std::find(shown.begin(), shown.end(), f) == shown.end()) continue;
        if (d.whole)
            window_->update();
        else
            window_->updateScreen(*f, d.l, d.t, d.r, d.b);
    }
}

double App::nextTickIn() const {
    double due = std::numeric_limits<double>::infinity();
    for (const Timer* t : timers_)
        if (t->isEnabled() && t->interval() > 0) due = std::min(due, t->nextDue);
    return std::isinf(due) ? due : std::max(0.0, due - clock_->monotonic());
}

void App::armTimers() {
    if (onNextTick && !ended_) onNextTick(nextTickIn());
}
