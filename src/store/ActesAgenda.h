#pragma once
// The agenda entries that an act planned: each carries the act's record number in NumActe and a
// kind in Genre ("Repro", "PSS", "Sanitaire" ...). Deleting an act cancels some of its entries:
// "@@@" goes into their Genre, every other field stays, and every reader skips them.
#include <string_view>
#include <vector>

#include "Resultat.h"

namespace korvel {

// The entries 1 to the count of CourAgenda.fic (as far as Agenda.fic holds them) of kind `genre`
// (trimmed Genre compared exactly) whose NumActe is `numActe`, in record order.
std::vector<int> entreesAgendaDeActe(std::string_view genre, int numActe);
// The same, among the entries of one animal (trimmed Animal equal to `animal` trimmed).
std::vector<int> entreesAgendaDeActe(std::string_view genre, int numActe, std::string_view animal);

// Cancels entry n: "@@@" at the start of its Genre, every other field written back as read.
Resultat annulerEntreeAgenda(int n);

// Cancels these entries: "@@@" at the start of Genre, every other field written back as read.
// Stops at the first write that fails; `annulees` then tells how many were cancelled before it.
Resultat annulerEntreesAgenda(const std::vector<int>& entrees, int* annulees = nullptr);

}  // namespace korvel
