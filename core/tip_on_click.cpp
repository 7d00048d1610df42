/*
 * Decides once, on waking, whether its object stays active; without a Singleton it does not.
 */
#include "core/tip_on_click.h"

#include "core/singleton.h"
#include "platform/core/game_object.h"

void TipOnClick::Awake() { gameObject().SetActive(Singleton::Instance && Singleton::Instance->doTutorial); }
