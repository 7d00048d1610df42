#pragma once
// The serialisers of the components the run save stores whole (in the map, the backpack with its
// items, the stored curses and the run's statistics): for each type, the properties written in a
// fixed order, read back by name, with a reference stored as the store's identity of the object.
// A list of components is stored element by element through the store's list kind, so every
// serialiser has its array companion for free.
//
// The lists are part of the save format: never rename a property, and add new ones at the end.

/// Registers every serialiser with the save store; once per process, later calls do nothing.
void RegisterComponentSerializers();
