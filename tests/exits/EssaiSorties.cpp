/*
 * Sets up the farm that the exit tests start from, fills its store with animals and journal
 * events, and rebuilds by hand the bytes a save must produce. The constructor prepares the windows
 * and the date, `animal` and `evenement` then append records and return their numbers, and a test
 * reads the stored bytes back for comparison. The expected bytes are spelled out field by field,
 * so a field moved or resized in the record layout shows up as a difference. `instantane` covers
 * the whole folder, which lets a test prove that nothing at all was written.
 */
#include "EssaiSorties.h"

#include <cstring>
#include <filesystem>

#include "AjoutEnregistrement.h"
#include "Compteur.h"
#include "FichierEnregistrements.h"
#include "ModuleSorties.h"
#include "Partage.h"

namespace korvel::test {

EssaiSorties::EssaiSorties() {
  sorties::enregistrerFenetres();
  // A fixed day makes the date that the exit sheet proposes, and then saves, predictable.
  partage::DateDuJour = QString::fromLatin1(kAujourdhui);
}

int EssaiSorties::animal(const std::string& numero, const std::string& sexe, int bande, const std::string& etat,
                         const std::string& race, const std::string& categorie, const std::string& lot) {
  Animal a = animalVierge(numero);
  a.identite.Sexe = sexe;
  a.identite.Bande = static_cast<std::int16_t>(bande);
  // Takes the last two characters, so "FR1234500001" gives "Ordre 01". The number needs at least
  // two characters: below that the subtraction wraps and `substr` throws.
  a.identite.Ordre = "Ordre " + numero.substr(numero.size() - 2);
  a.identite.Race = race;
  a.identite.Categorie = categorie;
  a.identite.Lot = lot;
  a.identite.Localisation1 = "Parc du bas";
  a.identite.Localisation2 = "Bergerie";
  a.identite.DateEntree = "02/03/2009";
  // A blank status is that of a present animal; an exit turns it into "S".
  a.identite.Statut = " ";
  a.identite.EtatGroupe = etat;
  return ajouterAnimal(a);
}

int EssaiSorties::evenement(const std::string& numero, int bande, int c10, int c11, int c12,
                            const std::string& categorie, int c1, const std::string& reserve1) {
  EnrPortee e = EnrPortee::disposition().vierge();
  e.NumNational = numero;
  e.Rang = static_cast<std::int16_t>(bande);
  e.Compteur1 = static_cast<std::int16_t>(c1);
  e.Compteur10 = static_cast<std::int16_t>(c10);
  e.Compteur11 = static_cast<std::int16_t>(c11);
  e.Compteur12 = static_cast<std::int16_t>(c12);
  e.Evenement = "Sortie";
  e.DateEvenement = "01/01/2009";
  e.Categorie = categorie;
  e.Reserve1 = reserve1;
  int n = 0;
  // The record's number is known once the append has drawn it from the counter, so the callback
  // stamps it into the event at that moment. EXPECT is used because ASSERT cannot return from a
  // function that gives an int.
  EXPECT_TRUE(ajouterEnregistrement<EnrPortee>(
      compteurs::Portees,
      [&](int k) {
        e.NumEnr = static_cast<std::int16_t>(k);
        return e;
      },
      n));
  return n;
}

std::map<std::string, std::string> EssaiSorties::instantane() const {
  std::map<std::string, std::string> fichiers;
  for (const auto& f : std::filesystem::recursive_directory_iterator(dossier_.racine())) {
    if (!f.is_regular_file()) continue;
    // Keys take the form of the data file constants, a leading backslash and then the path from
    // the root, such as \Identite\Sorties.fic, which is also what `octets` is given.
    std::string chemin = "\\" + std::filesystem::relative(f.path(), dossier_.racine()).string();
    for (char& c : chemin)
      if (c == '/') c = '\\';
    fichiers[chemin] = octets(chemin);
  }
  return fichiers;
}

std::string octetsReel(float v) {
  // Copies the float's memory as it stands, hence in the byte order of the machine running the
  // tests.
  std::string o(4, '\0');
  std::memcpy(o.data(), &v, 4);
  return o;
}

std::string octetsSortie(const EnrSortie& s) {
  // Order and widths are the layout itself: six 2-byte integers and 645 characters of text make
  // the 657 bytes the tests read. A change of width here must go with that length.
  return Octets()
      .e(s.NumAnimal)
      .t(s.NumNational, 20)
      .e(s.Bande)
      .t(s.Ordre, 40)
      .t(s.Race, 40)
      .t(s.CategorieSortie, 40)
      .t(s.Destination, 40)
      .t(s.DateSortie, 10)
      .t(s.HeureSortie, 5)
      .t(s.Transport, 40)
      .t(s.Vehicule, 15)
      .t(s.NbAnimaux, 10)
      .t(s.Poids, 10)
      .t(s.Muscle, 10)
      .t(s.PrixTotal, 10)
      .t(s.Facture, 15)
      .t(s.Classement, 10)
      .t(s.Note, 10)
      .e(s.Notification)
      .t(s.DateNotification, 10)
      .e(s.Passeport)
      .t(s.DatePasseport, 10)
      .t(s.Observation, 200)
      .e(0)
      .e(0)
      .t(s.Bon, 10)
      .t("", 10)
      .t("", 40)
      .t("", 40)
      .str();
}

std::string octetsPortee(const EnrPortee& p) {
  Octets o;
  o.e(p.NumEnr).t(p.NumNational, 20).e(p.Rang);
  for (int c : {p.Compteur1, p.Compteur2, p.Compteur3, p.Compteur4, p.Compteur5, p.Compteur6, p.Compteur7, p.Compteur8,
                p.Compteur9, p.Compteur10, p.Compteur11, p.Compteur12, p.Compteur13})
    o.e(c);
  o.t(p.Evenement, 20).t(p.DateEvenement, 10);
  // The text so far is taken out because the five reals are appended as raw bytes; a second
  // builder carries on after them. In all 17 integers, 5 reals and 475 characters make 529 bytes.
  std::string r = o.str();
  for (float q : {p.Quantite1, p.Quantite2, p.Quantite3, p.Quantite4, p.Quantite5}) r += octetsReel(q);
  r += Octets()
           .t(p.Lot, 25)
           .t(p.Localisation, 25)
           .t(p.Categorie, 25)
           .t(p.Reserve1, 25)
           .t(p.Reserve2, 25)
           .t(p.Observation, 200)
           .e(0)
           .e(0)
           .t("", 10)
           .t("", 10)
           .t("", 40)
           .t("", 40)
           .str();
  return r;
}

std::string octetsEnregistrement(const char* fichier, int n, int longueur) { return enregistrement(fichier, n, longueur); }

}  // namespace korvel::test
