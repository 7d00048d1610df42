#include "core/workshop_wizard.h"

#include "mods/mod_loader.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

void WorkshopWizard::ShowOnly(const engine::Ref<engine::GameObject>& panel) {
  for (const auto* each : {&messageUI, &tagsUI, &questionUI, &progressUI}) {
    if (*each) (*each)->SetActive(each == &panel);
  }
}

void WorkshopWizard::SetMessage(std::string_view message, Action action) {
  ShowOnly(messageUI);
  if (messageText) messageText->SetText(std::string(message));
  messageAction = action;
}

void WorkshopWizard::SetQuestion(std::string_view question, Action yes, Action no) {
  ShowOnly(questionUI);
  if (questionText) questionText->SetText(std::string(question));
  yesAction = yes;
  noAction = no;
}

void WorkshopWizard::SetProgress(float progress, std::string_view text) {
  ShowOnly(progressUI);
  if (progressText) progressText->SetText(std::string(text));
  if (progressFill) progressFill->SetFillAmount(progress);
}

void WorkshopWizard::OnDestroy() {
  // Closing a box re-reads the modpacks. The reload saves the selection only once the saved
  // packs are loaded again: saving at once would write the half-empty list.
  if (ModLoader* loader = ModLoader::main) loader->ReloadModpacks();
}
