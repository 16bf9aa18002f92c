/*
 * Carries a reference list from its file to an editor and back, and checks what is typed on the
 * way. lireListeEnEdition gives the rows and the reading's stop, which rechargerLecture hands to a
 * ListeEnEdition; its operations then set modifiee_ whenever a row is added, removed or really
 * altered. ecritureAFaire weighs that flag against the stop to choose how to save. After
 * ecrireListePropositions succeeds the caller has to call marquerEcrite, or the list still counts
 * as changed.
 */
#include "ListePropositions.h"

#include <algorithm>

#include "EnrProposition.h"
#include "Listes.h"
#include "Texte.h"

namespace korvel {
namespace {

// A code as the file keeps it, without the zero bytes and blanks that pad it.
std::string codeNu(std::string code) {
  std::erase(code, '\0');
  return rogner(code);
}

// Two rows that the file would hold alike (a label padded with blanks, a code with blanks or zero
// bytes).
bool memeLigne(const LigneProposition& a, const LigneProposition& b) {
  // Leading blanks of the text still count as a difference. Number and value are left out because
  // finirModification does not touch them.
  return rognerDroite(a.texte) == rognerDroite(b.texte) && codeNu(a.code) == codeNu(b.code);
}

}  // namespace

std::vector<LigneProposition> lireListePropositions(std::string_view cheminDonnees, FinDeListe fin) {
  std::vector<LigneProposition> lignes;
  for (auto& r : lireListe(cheminDonnees, fin))
    lignes.push_back({std::move(r.Libelle), std::move(r.Code), r.Numero, r.Valeur});
  return lignes;
}

LectureListe lireListeEnEdition(std::string_view cheminDonnees, FinDeListe fin) {
  LectureListe lecture;
  for (auto& r : lireListe(cheminDonnees, fin, &lecture.arret))
    lecture.lignes.push_back({std::move(r.Libelle), std::move(r.Code), r.Numero, r.Valeur});
  return lecture;
}

Resultat ecrireListePropositions(std::string_view cheminDonnees, const std::vector<LigneProposition>& lignes,
                                 FormeListe forme) {
  std::vector<EnrProposition> enregistrements;
  enregistrements.reserve(lignes.size());
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const LigneProposition& l = lignes[i];
    std::string code;
    switch (forme.code) {
      // Built by count, since a string made from a literal of zero bytes would end at the first
      // one and be empty.
      case CodeEcrit::Nul: code = std::string(4, '\0'); break;
      case CodeEcrit::Blanc: break;
      case CodeEcrit::Ligne: code = l.code; break;
    }
    // By position, the third row gets 3 whatever number it was read with, so a deletion leaves no
    // gap in the rewritten file.
    const int numero = forme.numerotation == NumerotationListe::Position ? static_cast<int>(i + 1) : l.numero;
    enregistrements.push_back(ligneListe(l.texte, std::move(code), numero, forme.valeurs ? l.valeur : 0));
  }
  return ecrireListe(cheminDonnees, enregistrements);
}

std::string libelleAStocker(std::string_view saisi) {
  const auto debut = saisi.find_first_not_of(' ');
  return debut == std::string_view::npos ? std::string() : std::string(saisi.substr(debut));
}

RefusLibelle controlerLibelle(std::string_view saisi) {
  if (rogner(saisi).empty()) return RefusLibelle::Vide;
  // Judged on the text as it will be stored: "  -lait" is refused for its "-", which the leading
  // blanks would otherwise hide.
  if (!libelleAcceptable(libelleAStocker(saisi))) return RefusLibelle::Signe;
  return RefusLibelle::Aucun;
}

bool ligneDejaListee(const std::vector<LigneProposition>& lignes, std::string_view texte) {
  const std::string cherche = rogner(texte);
  return std::any_of(lignes.begin(), lignes.end(), [&](const LigneProposition& l) { return rogner(l.texte) == cherche; });
}

RefusLibelle examinerLibelle(std::string_view saisi, const std::vector<LigneProposition>& lignes, bool modification) {
  if (const RefusLibelle r = controlerLibelle(saisi); r != RefusLibelle::Aucun) return r;
  // A modification skips this test because the row being modified is still in the list: saved
  // unchanged, it would be refused as its own duplicate.
  if (!modification && ligneDejaListee(lignes, saisi)) return RefusLibelle::Doublon;
  return RefusLibelle::Aucun;
}

bool codeAcceptable(GenreCode genre, std::string_view code) {
  switch (genre) {
    case GenreCode::Lettre:
      return code.size() == 1 && code[0] >= 'A' && code[0] <= 'Z';
    case GenreCode::DeuxChiffres:
      return code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
             code != "00";
  }
  return false;
}

std::string texteLigneCodifiee(std::string_view code, std::string_view separateur, std::string_view libelleSaisi) {
  std::string t(code);
  t += separateur;
  t += rogner(libelleSaisi);
  return t;
}

std::string libelleLigneCodifiee(std::string_view texte) {
  // Three characters (not bytes: an older file's row may begin with an accented letter).
  std::size_t pos = 0;
  // Continuation bytes (10xxxxxx) are passed with their lead byte: "É  Divers" moves pos to 4, not
  // 3, and gives "Divers". A text of three characters or fewer gives an empty label.
  for (int n = 0; n < 3 && pos < texte.size(); ++n) {
    ++pos;
    while (pos < texte.size() && (static_cast<unsigned char>(texte[pos]) & 0xC0) == 0x80) ++pos;
  }
  return rogner(texte.substr(pos));
}

std::string libelleApresCode(std::string_view texte, std::string_view code) {
  std::string c(code);
  c.erase(std::remove(c.begin(), c.end(), '\0'), c.end());
  c = rogner(c);
  const std::string t = rogner(texte);
  // The size test guards t[c.size()], and the blank keeps a longer number from matching: with code
  // "07", "07 Mouton" gives "Mouton" but "070 Mouton" stays whole.
  if (!c.empty() && t.size() > c.size() && t.compare(0, c.size(), c) == 0 && t[c.size()] == ' ')
    return rogner(std::string_view(t).substr(c.size() + 1));
  return t;
}

bool rangerAvant(std::string_view a, std::string_view b) {
  // Works on unsigned bytes, so that the bytes of accented letters (0x80 and above) sort after "z"
  // whether or not char is signed.
  const auto bas = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = bas(static_cast<unsigned char>(a[i])), y = bas(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // Reached only by texts equal but for case: "Belier" comes before "belier", so two different
  // texts never tie.
  return a < b;
}

// The division drops the remaining days, so the two conversions do not undo each other: 20 days
// show 2 weeks, and 2 weeks typed give 14 days.
std::string semainesDesJours(std::string_view jours) {
  const long j = static_cast<long>(nombreEnTete(jours));
  return std::to_string(j / 7);
}

std::string joursDesSemaines(std::string_view semaines) {
  const long s = static_cast<long>(nombreEnTete(semaines));
  return std::to_string(s * 7);
}

std::string codeLigneCodifiee(const LigneProposition& ligne) {
  std::string code = ligne.code;
  code.erase(std::remove(code.begin(), code.end(), '\0'), code.end());
  code = rogner(code);
  // With no code left, "B  Vente" gives "B"; an empty text has no first character to take and
  // gives the empty code.
  if (!code.empty() || ligne.texte.empty()) return code;
  std::size_t n = 1;
  while (n < ligne.texte.size() && (static_cast<unsigned char>(ligne.texte[n]) & 0xC0) == 0x80) ++n;
  return ligne.texte.substr(0, n);
}

void ListeEnEdition::recharger(std::vector<LigneProposition> lignes) { rechargerLecture(LectureListe{std::move(lignes), {}}); }

void ListeEnEdition::rechargerLecture(LectureListe lecture) {
  lignes_ = std::move(lecture.lignes);
  // The stop goes with the rows: one kept from a former reading would make ecritureAFaire judge
  // the wrong file.
  arret_ = lecture.arret;
  modifiee_ = false;
  EnModification = LigneChoisie = ToucheEdition = false;
}

void ListeEnEdition::marquerEcrite() {
  modifiee_ = false;
  // The rewritten file holds just these rows, so the next change can be saved without asking
  // again.
  arret_ = {};
}

EcritureListe ecritureAFaire(const ListeEnEdition& liste) {
  if (!liste.modifiee()) return EcritureListe::Aucune;
  return liste.arret().nonLues > 0 ? EcritureListe::AConfirmer : EcritureListe::Directe;
}

void ListeEnEdition::selectionner() {
  EnModification = false;
  LigneChoisie = true;
}

bool ListeEnEdition::commencerModification(int ligne) {
  // Refused before any flag moves, so a double-click on no row leaves a modification under way as
  // it was.
  if (!estLigne(ligne)) return false;
  EnModification = true;
  LigneChoisie = false;
  return true;
}

int ListeEnEdition::placeAjout(int ligne) const { return LigneChoisie && estLigne(ligne) ? ligne : taille(); }

int ListeEnEdition::ajouter(LigneProposition nouvelle, int ligne) {
  // The place has to be worked out before LigneChoisie is cleared, as placeAjout reads it.
  const int place = inserer(std::move(nouvelle), placeAjout(ligne));
  LigneChoisie = false;
  return place;
}

int ListeEnEdition::ajouterTrie(LigneProposition nouvelle, int ligne) {
  int place = 0;
  if (LigneChoisie && estLigne(ligne)) {
    place = ligne;
  } else {
    // The search relies on the rows being in rangerAvant order, as trier leaves them. A row of
    // equal text is passed: "Brebis" added to "Agneau", "Brebis", "Mouton" goes to place 2.
    const auto it = std::upper_bound(lignes_.begin(), lignes_.end(), nouvelle.texte,
                                     [](const std::string& t, const LigneProposition& l) { return rangerAvant(t, l.texte); });
    place = static_cast<int>(it - lignes_.begin());
  }
  LigneChoisie = false;
  return inserer(std::move(nouvelle), place);
}

void ListeEnEdition::trier() {
  // Stable, so that rows with the same text but different codes keep their order.
  std::stable_sort(lignes_.begin(), lignes_.end(),
                   [](const LigneProposition& a, const LigneProposition& b) { return rangerAvant(a.texte, b.texte); });
}

int ListeEnEdition::inserer(LigneProposition nouvelle, int place) {
  // Keeps the iterator within the list: in 3 rows, -1 becomes 0 and 9 becomes 3, the end.
  place = std::clamp(place, 0, taille());
  lignes_.insert(lignes_.begin() + place, std::move(nouvelle));
  modifiee_ = true;
  return place;
}

bool ListeEnEdition::finirModification(int ligne, const LigneProposition* remplacement) {
  // Cleared before the tests, so that giving up (a null `remplacement`) ends the modification too.
  EnModification = false;
  if (!remplacement || !estLigne(ligne)) return false;
  LigneProposition& l = lignes_[static_cast<std::size_t>(ligne)];
  // Compared before the row is overwritten; trailing blanks added to the text alone do not mark
  // the list as changed.
  if (!memeLigne(l, *remplacement)) modifiee_ = true;
  l.texte = remplacement->texte;
  l.code = remplacement->code;
  return true;
}

bool ListeEnEdition::suppressionArmee(int ligne, bool sansClic) const { return estLigne(ligne) && (sansClic || LigneChoisie); }

bool ListeEnEdition::finirSuppression(int ligne, bool confirmee) {
  LigneChoisie = false;
  if (!confirmee || !estLigne(ligne)) return false;
  lignes_.erase(lignes_.begin() + ligne);
  modifiee_ = true;
  // The removal shifts the rows after it, so a row number held by a modification could now name
  // another row. A refused deletion leaves the modification running.
  EnModification = false;
  return true;
}

}  // namespace korvel
