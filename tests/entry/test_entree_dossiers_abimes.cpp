// The save of a new animal over damaged data folders: counts behind or ahead of their files, empty
// and cut files, missing counts, a folder in place of a record file. Whatever the damage, every record
// that was there keeps its bytes, no count names a record that was not written, and the register
// lists the animals on file and no empty slot.
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "Compteur.h"
#include "EnrAgenda.h"
#include "EnrAnimLot.h"
#include "EnrEtat.h"
#include "EnrViande.h"
#include "EssaiEntree.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Initialisation.h"
#include "ReglesRegistre.h"
#include "EnregistrementEntree.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

const char* const kNumeroNouveau = "FR_123_456_78901";

// The record files the entry save appends to, with their record length.
struct FichierAjoute {
  const char* chemin;
  int longueur;
};
const FichierAjoute kFichiersAjoutes[] = {{"\\Identite\\Identites.fic", 1288}, {"\\Identite\\Etat.fic", 246},
                                   {"\\Identite\\Généa.fic", 1804},     {"\\Identite\\Sorties.fic", 657},
                                   {"\\Identite\\AnimLots.fic", 215},   {"\\Production\\Viande.fic", 824},
                                   {"\\Agendas\\Agenda.fic", 274}};
// The counts the save rewrites.
const Compteur kComptesEntree[] = {compteurs::Identites, compteurs::AnimLots, compteurs::Viande, compteurs::Agenda};

// A farm of three animals (their four records), two lot placements, two weighings, five agenda entries.
void fermeDeTrois() {
  for (int k = 1; k <= 3; ++k) {
    const int n = test::ajouterAnimal(test::animalVierge("FR000000000" + std::to_string(k)));
    EnrEtat e = EnrEtat::disposition().vierge();
    e.NumAnimal = static_cast<std::int16_t>(n);
    e.NumNational = "FR000000000" + std::to_string(k);
    ASSERT_TRUE(FichierEnregistrements<EnrEtat>("\\Identite\\Etat.fic").ecrire(n, e));
  }
  for (int k = 1; k <= 2; ++k) {
    EnrAnimLot p = EnrAnimLot::disposition().vierge();
    p.NumEnr = static_cast<std::int16_t>(k);
    p.NumNational = "FR000000000" + std::to_string(k);
    p.TypeMouvement = "E";
    ASSERT_TRUE(FichierEnregistrements<EnrAnimLot>(std::string(compteurs::AnimLots.fichier)).ecrire(k, p));
    EnrViande v = EnrViande::disposition().vierge();
    v.NumEnr = static_cast<std::int16_t>(k);
    v.NumNational = p.NumNational;
    ASSERT_TRUE(FichierEnregistrements<EnrViande>(std::string(compteurs::Viande.fichier)).ecrire(k, v));
  }
  ASSERT_TRUE(ecrireCompteur(compteurs::AnimLots, 2));
  ASSERT_TRUE(ecrireCompteur(compteurs::Viande, 2));
  for (int k = 1; k <= 5; ++k) test::ajouterEntreeAgenda("0" + std::to_string(k) + "/06/2009", "Divers", "Entrée");
}

SaisieAnimal saisieAbimee() {
  SaisieAnimal s;
  s.numero = kNumeroNouveau;
  s.dateNaissance = "01/05/2009";
  s.categorie = "Brebis lait";
  s.lot = "0001 Agnelles";
  return s;
}

// The number a count file holds, when it holds one.
std::optional<int> compteLu(const Compteur& c) {
  const std::string o = test::octets(c.chemin);
  if (o.empty() || !std::isdigit(static_cast<unsigned char>(o[0]))) return std::nullopt;
  return std::stoi(o);
}

// Slot k of a file is there whole and was written (its bytes are not all zero).
bool slotEcrit(const char* fichier, int longueur, int k) {
  const std::string o = test::octets(fichier);
  const auto fin = static_cast<std::size_t>(k) * static_cast<std::size_t>(longueur);
  if (k < 1 || o.size() < fin) return false;
  const std::string s = o.substr(fin - static_cast<std::size_t>(longueur), static_cast<std::size_t>(longueur));
  return s.find_first_not_of('\0') != std::string::npos;
}

// The 2-byte number at the start of slot k.
int numeroDuSlot(const char* fichier, int longueur, int k) {
  const std::string o = test::octets(fichier);
  const auto debut = static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(longueur);
  if (o.size() < debut + 2) return -1;
  return static_cast<unsigned char>(o[debut]) | (static_cast<unsigned char>(o[debut + 1]) << 8);
}

std::set<int> animauxListes() {
  std::set<int> n;
  registre::parcourirRegistre(registre::Ensemble, true, "15/06/2009", [&](int k, const registre::Ligne&) { n.insert(k); });
  return n;
}

struct CasAbime {
  const char* nom;
  std::function<void()> abimer;
  // The numbers the animal, its placement, its weighing and its first agenda entry must take.
  int n, l, v, a;
  // The file the save stops at, and the animals the register lists afterwards.
  const char* echecA;
  std::set<int> listes;
};

class EntreeDossiersAbimes : public test::EssaiEntree {};

TEST_F(EntreeDossiersAbimes, NoRecordIsOverwrittenAndNoCountNamesARecordNotWritten) {
  const auto couper = [](const char* fichier, std::size_t taille) {
    test::poser(fichier, test::octets(fichier).substr(0, taille));
  };
  const CasAbime cas[] = {
      {"sound folder", [] {}, 4, 3, 3, 6, nullptr, {1, 2, 3, 4}},
      {"animal count behind at 0", [] { test::poser(compteurs::Identites.chemin, "0\r\n"); }, 4, 3, 3, 6, nullptr,
       {1, 2, 3, 4}},
      {"animal count ahead", [] { test::poser(compteurs::Identites.chemin, "53\r\n"); }, 54, 3, 3, 6, nullptr,
       {1, 2, 3, 54}},
      {"identity file empty", [] { test::poser("\\Identite\\Identites.fic", ""); }, 4, 3, 3, 6, nullptr, {4}},
      {"exit file cut inside a record, count behind",
       [&] {
         couper("\\Identite\\Sorties.fic", 657 * 2 + 100);
         test::poser(compteurs::Identites.chemin, "1\r\n");
       },
       4, 3, 3, 6, nullptr, {1, 2, 3, 4}},
      {"state file longer than the others",
       [] { test::poser("\\Identite\\Etat.fic", test::octets("\\Identite\\Etat.fic") + std::string(246 * 2, 'x')); },
       6, 3, 3, 6, nullptr, {1, 2, 3, 6}},
      {"placement count behind", [] { test::poser(compteurs::AnimLots.chemin, "0\r\n"); }, 4, 3, 3, 6, nullptr,
       {1, 2, 3, 4}},
      {"weighing count behind", [] { test::poser(compteurs::Viande.chemin, "1\r\n"); }, 4, 3, 3, 6, nullptr,
       {1, 2, 3, 4}},
      {"agenda count behind", [] { test::poser(compteurs::Agenda.chemin, "0\r\n"); }, 4, 3, 3, 6, nullptr,
       {1, 2, 3, 4}},
      {"agenda file cut inside a record", [&] { couper("\\Agendas\\Agenda.fic", 274 * 4 + 10); }, 4, 3, 3, 6,
       nullptr, {1, 2, 3, 4}},
      {"count files missing",
       [] {
         for (const Compteur& c : kComptesEntree) fs::remove(chemin(c.chemin));
       },
       4, 3, 3, 6, nullptr, {1, 2, 3, 4}},
      {"a folder in place of the identity file",
       [] {
         fs::remove(chemin("\\Identite\\Identites.fic"));
         fs::create_directory(chemin("\\Identite\\Identites.fic"));
       },
       0, 0, 0, 0, "\\Identite\\Identites.fic", {}},
      {"a folder in place of the placements",
       [] {
         fs::remove(chemin("\\Identite\\AnimLots.fic"));
         fs::create_directory(chemin("\\Identite\\AnimLots.fic"));
       },
       4, 0, 0, 0, "\\Identite\\AnimLots.fic", {1, 2, 3, 4}},
      {"a folder in place of the agenda",
       [] {
         fs::remove(chemin("\\Agendas\\Agenda.fic"));
         fs::create_directory(chemin("\\Agendas\\Agenda.fic"));
       },
       4, 3, 3, 0, "\\Agendas\\Agenda.fic", {1, 2, 3, 4}},
  };
  for (const CasAbime& k : cas) {
    SCOPED_TRACE(k.nom);
    test::DossierTemporaire dossier;
    ASSERT_TRUE(preparerDonnees());
    fermeDeTrois();
    k.abimer();
    std::map<std::string, std::string> avant;
    for (const FichierAjoute& f : kFichiersAjoutes)
      if (existe(f.chemin)) avant[f.chemin] = test::octets(f.chemin);
    std::map<std::string, std::optional<int>> comptesAvant;
    for (const Compteur& c : kComptesEntree) comptesAvant[std::string(c.chemin)] = compteLu(c);

    entree::BilanNouvel bilan;
    const Resultat r = entree::enregistrerNouvelAnimal(saisieAbimee(), bilan);

    if (k.echecA) {
      EXPECT_FALSE(r);
      EXPECT_NE(r.message.find(k.echecA), std::string::npos) << r.message;
    } else {
      EXPECT_TRUE(r) << r.message;
    }
    // Every record that was there keeps its bytes: the save only wrote past them.
    for (const auto& [fichier, vieux] : avant)
      EXPECT_EQ(test::octets(fichier).substr(0, vieux.size()), vieux) << fichier;
    // Each count the save rewrote names a record it wrote whole.
    for (const Compteur& c : kComptesEntree) {
      const auto maintenant = compteLu(c);
      if (maintenant == comptesAvant[std::string(c.chemin)]) continue;
      ASSERT_TRUE(maintenant) << c.chemin;
      if (c.fichier == compteurs::Identites.fichier) {
        for (int i = 0; i < 4; ++i)
          EXPECT_TRUE(slotEcrit(kFichiersAjoutes[i].chemin, kFichiersAjoutes[i].longueur, *maintenant)) << kFichiersAjoutes[i].chemin;
      } else {
        EXPECT_TRUE(slotEcrit(std::string(c.fichier).c_str(), c.longueur, *maintenant)) << c.fichier;
      }
    }
    // The new records sit where they were expected, numbered.
    EXPECT_EQ(bilan.n, k.n);
    if (k.n) {
      for (int i = 0; i < 4; ++i) EXPECT_EQ(numeroDuSlot(kFichiersAjoutes[i].chemin, kFichiersAjoutes[i].longueur, k.n), k.n);
    }
    EXPECT_EQ(bilan.placement, k.l);
    if (k.l) {
      EXPECT_EQ(numeroDuSlot("\\Identite\\AnimLots.fic", 215, k.l), k.l);
    }
    EXPECT_EQ(bilan.pesee, k.v);
    if (k.v) {
      EXPECT_EQ(numeroDuSlot("\\Production\\Viande.fic", 824, k.v), k.v);
    }
    if (k.a) {
      EXPECT_EQ(bilan.agenda, (std::vector<int>{k.a, k.a + 1, k.a + 2}));
      for (int a : bilan.agenda) EXPECT_EQ(numeroDuSlot("\\Agendas\\Agenda.fic", 274, a), a);
    }
    // The register lists the animals on file: never a slot of zero bytes.
    EXPECT_EQ(animauxListes(), k.listes);
  }
}

// A save stopped among the agenda entries, completed after the birth date was emptied: the animal
// has no plan, so the entry written by the first try is marked deleted, and still counted.
TEST_F(EntreeDossiersAbimes, ACompletedSaveDeletesTheEntriesItsPlanNoLongerHas) {
  fermeDeTrois();
  entree::BilanNouvel bilan;
  essai::echouerALEcriture(12);  // the second of the three plan entries
  EXPECT_FALSE(entree::enregistrerNouvelAnimal(saisieAbimee(), bilan));
  essai::echouerALEcriture(0);
  ASSERT_TRUE(bilan.enPartie());
  EXPECT_EQ(bilan.agenda, std::vector<int>{6});
  EXPECT_EQ(test::octets(compteurs::Agenda.chemin), "5\r\n");

  SaisieAnimal sansNaissance = saisieAbimee();
  sansNaissance.dateNaissance = "__/__/____";
  ASSERT_TRUE(entree::enregistrerNouvelAnimal(sansNaissance, bilan));
  EXPECT_TRUE(bilan.termine);
  EXPECT_EQ(bilan.n, 4);
  EXPECT_TRUE(bilan.agenda.empty());
  const EnrAgenda e = FichierEnregistrements<EnrAgenda>(std::string(compteurs::Agenda.fichier)).lire(6);
  EXPECT_EQ(e.Genre, "@@@");
  EXPECT_EQ(e.Animal, kNumeroNouveau);
  EXPECT_EQ(test::octets(compteurs::Agenda.chemin), "6\r\n");
  EXPECT_EQ(test::octets(compteurs::Identites.chemin), "4\r\n");
  EXPECT_EQ(test::octets("\\Identite\\Identites.fic").size(), 4u * 1288u);
}

}  // namespace
}  // namespace korvel
