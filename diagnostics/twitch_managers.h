#pragma once
// TwitchManager, TwitchEmoteManager and TwitchPollManager: the streaming integration, which this
// edition has not; scenes may carry them, and they do nothing.
#include "platform/core/component.h"

class TwitchManager : public engine::Cloneable<TwitchManager> {};
class TwitchEmoteManager : public engine::Cloneable<TwitchEmoteManager> {};
class TwitchPollManager : public engine::Cloneable<TwitchPollManager> {};
