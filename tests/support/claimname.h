#pragma once
// How a start's claim on its data folder went, in the words the tests' own
// copies print and compare.

#include "services.h"

inline const char* ClaimName(platform::FolderClaim::Outcome outcome)
{
    using Outcome = platform::FolderClaim::Outcome;
    switch (outcome) {
    case Outcome::Ours:
        return "ours";
    case Outcome::HandedOver:
        return "handed over";
    case Outcome::NoAnswer:
        return "no answer";
    case Outcome::HeldElsewhere:
        return "held elsewhere";
    case Outcome::Unguarded:
        return "unguarded";
    }
    return "?";
}
