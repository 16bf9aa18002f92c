#pragma once
// What the tests of the address book share: a fresh farm with the address book's windows
// registered, the editors found by name, cards written in code and their expected bytes (the
// clicks on grid rows: Grilles.h).
#include <QString>
#include <string>

#include "Compteur.h"
#include "EditeurFiches.h"
#include "EnrTiers.h"
#include "Essai.h"
#include "Grilles.h"

namespace korvel::test {

class EssaiCarnet : public EssaiFenetres {
 protected:
  EssaiCarnet();

  // The editor of that name, shown (loaded first when needed).
  static references::EditeurFiches* editeur(const QString& nom);
};

// A card of `liste` written at slot n, with the count file raised to n when below.
void poserFiche(const Compteur& liste, int n, const EnrTiers& fiche);
EnrTiers fiche(const std::string& libelle, const std::string& nom = "", const std::string& codePostal = "",
               const std::string& ville = "");

// The 568 bytes of a card, each text padded to its width.
std::string octetsFiche(const EnrTiers& f);
// Slot n of a record file of 568-byte records.
std::string slotFiche(const Compteur& liste, int n);

// The texts of a grid row, columns 0 to 4.
QStringList ligneGrille(ui::Grille* g, int ligne);

}  // namespace korvel::test
