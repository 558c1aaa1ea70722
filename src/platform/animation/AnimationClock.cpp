/*
 * Keeps a list of slots, each holding an advanceable, and passes every accepted time step to them
 * in the order of adding. Removal empties a slot at once, but the list is only shortened when no
 * loop walks it, which the _busy counter tracks. Objects that end by themselves carry a finish
 * listener that leads back to removeEntry, so a slot and its listener must be set up and cleared
 * together.
 */
#include "platform/animation/AnimationClock.hpp"

#include <algorithm>
#include <cmath>

namespace quintavo::platform {

// An animation may outlive the clock when someone else holds it. Its listener captures this clock,
// so it has to be taken off here or a later finish would call into a destroyed object.
AnimationClock::~AnimationClock() {
    for (Entry& entry : _entries) {
        if (entry.animation) entry.animation->removeFinishListener(entry.finishListener);
    }
}

void AnimationClock::add(const std::shared_ptr<IAdvanceable>& object) {
    if (!object || contains(object)) return;
    Entry entry{object};
    if (auto* animation = dynamic_cast<ClockAnimation*>(object.get())) {
        // The listener captures a raw pointer: a shared one would make the animation own itself
        // through its own listener list and never be freed.
        IAdvanceable* raw = object.get();
        entry.animation = animation;
        entry.finishListener = animation->addFinishListener([this, raw] { removeEntry(raw); });
    }
    _entries.push_back(std::move(entry));
}

void AnimationClock::remove(const std::shared_ptr<IAdvanceable>& object) { removeEntry(object.get()); }

bool AnimationClock::contains(const std::shared_ptr<IAdvanceable>& object) const {
    // Emptied slots hold null, so without the null test a null argument would match one of them in
    // the middle of a loop.
    return object && std::any_of(_entries.begin(), _entries.end(),
                                 [&object](const Entry& entry) { return entry.object == object; });
}

void AnimationClock::purge() {
    ++_busy;
    // The size is read again on each round, so an object added by a destructor during the purge is
    // cleared too.
    for (size_t i = 0; i < _entries.size(); ++i) clearEntry(_entries[i]);
    --_busy;
    compact();
}

std::shared_ptr<Tween> AnimationClock::tween(std::shared_ptr<ITweenTarget> target, double time,
                                             const std::string& transition) {
    auto tween = std::make_shared<Tween>(std::move(target), time, transition);
    add(tween);
    return tween;
}

std::shared_ptr<DelayedCall> AnimationClock::delayCall(std::function<void()> call, double delay) {
    auto delayed = std::make_shared<DelayedCall>(std::move(call), delay);
    add(delayed);
    return delayed;
}

void AnimationClock::removeTweens(const std::shared_ptr<ITweenTarget>& target) {
    if (!target) return;
    ++_busy;
    for (size_t i = 0; i < _entries.size(); ++i) {
        // The cast gives null for an emptied slot as well as for other kinds of object, so both
        // are passed over.
        auto* tween = dynamic_cast<Tween*>(_entries[i].object.get());
        if (tween && tween->targets(target.get())) clearEntry(_entries[i]);
    }
    --_busy;
    compact();
}

bool AnimationClock::hasTweens(const std::shared_ptr<ITweenTarget>& target) const {
    return target && std::any_of(_entries.begin(), _entries.end(), [&target](const Entry& entry) {
               auto* tween = dynamic_cast<Tween*>(entry.object.get());
               return tween && tween->targets(target.get());
           });
}

void AnimationClock::advanceTime(double time) {
    // A step of 0 is still passed on; negative, infinite and NaN steps are dropped before they can
    // spoil the elapsed time.
    if (!std::isfinite(time) || time < 0.0) return;
    _elapsedTime += time;
    // Only the entries present now run; later additions land past this count. Each object is held
    // for its call, since it may take itself off the clock while it runs.
    const size_t count = _entries.size();
    // A counter, not a flag: a callback may purge or advance this same clock again, and the inner
    // loop's end must not shorten the list under the outer one.
    ++_busy;
    for (size_t i = 0; i < count; ++i) {
        // Slots are reached by index because an addition during the call may reallocate the vector
        // and invalidate references and iterators.
        std::shared_ptr<IAdvanceable> object = _entries[i].object;
        if (object) object->advanceTime(time);
    }
    --_busy;
    compact();
}

bool AnimationClock::isEmpty() const {
    // Looks at the objects, not the list's size, so slots emptied during an advance do not count.
    return std::none_of(_entries.begin(), _entries.end(), [](const Entry& entry) { return entry.object != nullptr; });
}

void AnimationClock::removeEntry(const IAdvanceable* object) {
    if (!object) return;
    auto found = std::find_if(_entries.begin(), _entries.end(),
                              [object](const Entry& entry) { return entry.object.get() == object; });
    if (found == _entries.end()) return;
    clearEntry(*found);
    compact();
}

void AnimationClock::clearEntry(Entry& entry) {
    // The listener removed here may be the one now running; notifyFinished walks a copy of the
    // list, so it can finish its call.
    if (entry.animation) entry.animation->removeFinishListener(entry.finishListener);
    // The object is let go only once its slot is empty: its destructor may come back to the clock.
    std::shared_ptr<IAdvanceable> released = std::move(entry.object);
    entry = Entry{};
}

void AnimationClock::compact() {
    // While a loop walks the slots they keep their places, so its indexes stay valid.
    if (_busy > 0) return;
    std::erase_if(_entries, [](const Entry& entry) { return entry.object == nullptr; });
}

}  // namespace quintavo::platform
