#pragma once
// SupprimerEnregistrement: the deletion of the record of a list grid's selected row, as the list of
// building interventions and the weighing sheets make it. After a beep (when `bip`), the question
// "CONFIRMATION DE LA SUPPRESSION ?" (Yes/No, exclamation, No by default) under `titre`; any answer
// but Yes ends there. Then the grid is asked the record number of the row where its selection ends
// (Grille::numero: the lists give their rows' numbers, the building list's column 0 is its number
// column): a row that names no number from 1 to `dernier` (the empty row of an empty list, a row of
// no record of the file) deletes nothing. Otherwise `effacer(n)` marks record n deleted; a
// failure is shown (critical message under `titre`, naming the file). Returns true when a record
// was deleted: the window then rebuilds its grid.
#include <QString>
#include <functional>

#include "Resultat.h"

class QWidget;

namespace korvel::ui {

class Grille;

bool SupprimerEnregistrement(QWidget* fenetre, const Grille& grille, const QString& titre, bool bip, int dernier,
                             const std::function<Resultat(int n)>& effacer);

}  // namespace korvel::ui
