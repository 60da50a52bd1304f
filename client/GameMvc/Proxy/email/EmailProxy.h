#pragma once
// The client's copy of the player's mailbox ("EmailProxy"): every mail in
// `allEmails`, and each also in `sysEmails` (type 0) or `plaEmails` (any
// other type). The lists share the objects, so a change made through one
// (read flag, tick, body, attachments) shows in the others, and the mail
// board pages through them in place. The newest mail is first.
//
// Mails enter through the list and new-mail replies and leave only when the
// server names them as deleted. Ids are the server's and held once: a mail
// added again replaces the one held (the list reply skips ids it holds, so
// a list sent again keeps the order). At most mailLimit mails are held: a
// further one drops the oldest, with one diagnostic line per flood.
//
// After every change of the read state the replies tell the main screen's
// mail badge and prompt row the count of unread mails.
#include <cstdint>
#include <string>
#include <vector>

#include "VO/email/EmailVo.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class EmailProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "EmailProxy";
    static inline rt::Limit mailLimit{"mail.maxMails", 1000};

    explicit EmailProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    std::vector<EmailVoPtr> allEmails;
    std::vector<EmailVoPtr> sysEmails;
    std::vector<EmailVoPtr> plaEmails;

    // Puts the mail first in allEmails and in its kind's list.
    void addEmail(const EmailVoPtr& mail);
    // Takes that object out of allEmails and its kind's list; a mail not in
    // allEmails changes nothing.
    void deleteEmail(const EmailVoPtr& mail);
    // The first mail of allEmails with that id, or null.
    EmailVoPtr getEmailById(int32_t id) const;
    // Mails of allEmails not read yet.
    int32_t getEmailNotReadCount() const;

private:
    bool remove(const EmailVoPtr& mail);
    std::vector<EmailVoPtr>& kindList(const EmailVo& mail) { return mail.fromPlayer() ? plaEmails : sysEmails; }

    rt::LimitNotice mailNotice_;
};
