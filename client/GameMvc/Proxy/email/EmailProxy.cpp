/*
 * Keeps the full mail list and the two lists by kind in step: addEmail and remove change both
 * sides together, and deletion, replacement and eviction all go through remove.
 */
#include "GameMvc/Proxy/email/EmailProxy.h"

#include <algorithm>

#include "GameMvc/ClassFactories.h"

void EmailProxy::addEmail(const EmailVoPtr& mail) {
    if (!mail) return;
    // An id is held once: a mail that comes again replaces the one held.
    if (auto held = getEmailById(mail->id)) remove(held);
    // The held copy is already gone here, so a repeated mail does not push out the oldest from a
    // full box. The empty test guards back() when the limit is 0.
    if (allEmails.size() >= mailLimit.unsignedValue() && !allEmails.empty()) {
        mailNotice_.passed(mailLimit, "EmailProxy: the mailbox is full; the oldest mail is dropped");
        remove(allEmails.back());
    }
    allEmails.insert(allEmails.begin(), mail);
    auto& kind = kindList(*mail);
    kind.insert(kind.begin(), mail);
}

void EmailProxy::deleteEmail(const EmailVoPtr& mail) {
    // Only a real deletion rearms the notice; evictions call remove directly.
    if (remove(mail)) mailNotice_.reset();
}

bool EmailProxy::remove(const EmailVoPtr& mail) {
    if (!mail) return false;
    const auto at = std::find(allEmails.begin(), allEmails.end(), mail);
    if (at == allEmails.end()) return false;
    allEmails.erase(at);
    std::erase(kindList(*mail), mail);
    return true;
}

EmailVoPtr EmailProxy::getEmailById(int32_t id) const {
    for (const auto& mail : allEmails)
        if (mail->id == id) return mail;
    return nullptr;
}

int32_t EmailProxy::getEmailNotReadCount() const {
    return int32_t(std::count_if(allEmails.begin(), allEmails.end(), [](const EmailVoPtr& m) { return !m->isRead; }));
}

GAME_PROXY(EmailProxy)
