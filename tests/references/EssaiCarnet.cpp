/*
 * Gives the address book tests an editor on screen, cards placed directly in a record file, and
 * raw bytes to compare. A test can write cards with poserFiche, open an editor and act on it. It
 * then compares slotFiche, the bytes in the file, with octetsFiche, the bytes a card encodes to.
 */
#include "EssaiCarnet.h"

#include <algorithm>

#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "ModuleReferences.h"
#include "AnnuaireFenetres.h"

namespace korvel::test {

EssaiCarnet::EssaiCarnet() { references::enregistrerFenetres(); }

references::EditeurFiches* EssaiCarnet::editeur(const QString& nom) {
  auto* e = qobject_cast<references::EditeurFiches*>(ui::afficher(nom));
  EXPECT_NE(e, nullptr) << nom.toStdString();
  traiterEvenements();
  return e;
}

void poserFiche(const Compteur& liste, int n, const EnrTiers& f) {
  EnrTiers e = f;
  e.Numero = static_cast<std::int16_t>(n);
  EXPECT_TRUE(FichierEnregistrements<EnrTiers>(std::string(liste.fichier)).ecrire(n, e));
  // The count is never lowered: writing slot 2 of a list of five leaves it at 5.
  EXPECT_TRUE(ecrireCompteur(liste, std::max(n, lireCompteur(liste))));
}

EnrTiers fiche(const std::string& libelle, const std::string& nom, const std::string& codePostal,
               const std::string& ville) {
  EnrTiers f = EnrTiers::disposition().vierge();
  f.Libelle = libelle;
  f.Nom = nom;
  f.CodePostal = codePostal;
  f.Ville = ville;
  return f;
}

std::string octetsFiche(const EnrTiers& f) { return EnrTiers::disposition().encoderNeuf(f); }

std::string slotFiche(const Compteur& liste, int n) {
  // Slots count from 1, so slot 3 starts at byte 1136.
  return lireBloc(liste.fichier, static_cast<std::uint64_t>(n - 1) * 568, 568);
}

QStringList ligneGrille(ui::Grille* g, int ligne) {
  QStringList l;
  for (int c = 0; c < 5; ++c) l << g->texte(ligne, c);
  return l;
}

}  // namespace korvel::test
