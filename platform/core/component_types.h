#pragma once
// Component look-ups by type without walking the class hierarchy each time. Every concrete
// component type gets a small number when its first instance is attached, and every type looked
// up keeps, per number, whether a component of that number is one and where that part of it
// lies: the first look-up of a pair asks dynamic_cast, every later one reads one table entry.
// The tables are filled on any thread (a racing look-up writes the same answer).
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Component;

namespace component_types {

/// Concrete types past this many are looked up by dynamic_cast every time.
inline constexpr int kCapacity = 2048;

/// The number of a concrete type, given on first sight; -1 once every number is given.
int NumberOf(const std::type_info& type);
/// How many numbers are given.
int Given();

/// What a look-up of T knows of each number: 0 not asked yet, 1 not a T, else the offset of the
/// T part from the Component part times four, plus two.
template <class T>
inline std::atomic<std::int32_t> answers[kCapacity];

/// Components alive of each number (on any object, templates and inactive ones too), and the
/// one attached last while it lives, which answers for its type when none is at hand.
void Attached(Component& component, int number);
void Destroyed(Component& component, int number);
int Alive(int number);
Component* Sample(int number);

}  // namespace component_types

/// `component` as a T, or null when it is not one: dynamic_cast's answer, remembered per type.
template <class T>
T* ComponentAs(Component* component);

/// False only when no component alive is a T: a look-up for a manager that the scene does
/// not hold costs a pass over the types rather than over every object.
template <class T>
bool AnyMayBe();

}  // namespace engine
