/*
 * Keeps the recently sent texts in wrapped form, without duplicates and newest first.
 */
#include "GameMvc/Proxy/Chat/MessageHistoryProxy.h"

#include <algorithm>

#include "GameMvc/ClassFactories.h"

std::string MessageHistoryProxy::wrap(std::string_view text) {
    return "<p align='left'><font face='sans' size='12' color='#FFFFFF' letterSpacing='0' kerning='0'>" +
           std::string(text) + "</font></p>";
}

void MessageHistoryProxy::addMessage(std::string_view text) {
    std::string wrapped = wrap(text);
    // Compares wrapped forms, as stored. Each call adds at most one entry, so a single pop_back
    // keeps the limit.
    messages_.erase(std::remove(messages_.begin(), messages_.end(), wrapped), messages_.end());
    messages_.push_front(std::move(wrapped));
    if (messages_.size() > maxCount) messages_.pop_back();
}

GAME_PROXY(MessageHistoryProxy)
