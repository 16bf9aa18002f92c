// Every list that keeps the rows it read serves them again only while the files it read are as they
// were: a file it reads changed by this program, or by another one (even in place, at the same size,
// with its time of modification put back), makes it read the files again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "DossierTemporaire.h"
#include "Chemins.h"
#include "Compteur.h"
#include "EnrReproducteur.h"
#include "EnsembleRecherche.h"
#include "Essai.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Partage.h"
#include "GrilleFemelles.h"
#include "Identification.h"
#include "ReglesCroissance.h"
#include "TroupeauCroissance.h"

namespace korvel {
namespace {

using test::octets;

// How the bytes of a file are changed.
enum class Changement { ParCeProgramme, ParUnAutre, EnPlaceHeureRemise };

const char* nom(Changement c) {
  switch (c) {
    case Changement::ParCeProgramme:
      return "written by this program";
    case Changement::ParUnAutre:
      return "rewritten by another program";
    case Changement::EnPlaceHeureRemise:
      return "edited in place, same size, time of modification put back";
  }
  return "";
}

// Replaces the first `ancien` of the file by `nouveau` (of the same length) as `c` says.
void changer(std::string_view fichier, const std::string& ancien, const std::string& nouveau, Changement c) {
  ASSERT_EQ(ancien.size(), nouveau.size());
  std::string contenu = octets(fichier);
  const auto ou = contenu.find(ancien);
  ASSERT_NE(ou, std::string::npos) << ancien << " in " << fichier;
  contenu.replace(ou, ancien.size(), nouveau);
  // Past the tick of the file clock that stamped the file last: a change within it would carry the
  // same times (the limit of the rule).
  std::this_thread::sleep_for(std::chrono::milliseconds(25));
  switch (c) {
    case Changement::ParCeProgramme:
      ASSERT_TRUE(ecrireBloc(fichier, ou, nouveau));
      break;
    case Changement::ParUnAutre:
      test::ecrireEnDehors(fichier, contenu);
      break;
    case Changement::EnPlaceHeureRemise: {
      const std::filesystem::path p = chemin(fichier);
      const auto heure = std::filesystem::last_write_time(p);
      {
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(ou));
        f.write(nouveau.data(), static_cast<std::streamsize>(nouveau.size()));
      }
      std::filesystem::last_write_time(p, heure);
      break;
    }
  }
}

class LignesGardees : public test::EssaiFenetres {
 protected:
  LignesGardees() {
    fixerJour(DateCivile{2026, 12, 15});
    test::Animal brebis = test::brebisVierge("FR1000000100");
    brebis.identite.DateNaissance = "01/01/2022";
    brebis_ = test::ajouterAnimal(brebis);
    test::ajouterEvenementRepro(test::evenementRepro(brebis_, "FR1000000100", 1, "10/02/2024"));
    test::ajouterPesee(test::peseeVierge("FR1000000100", "05/03/2024", "20.5"));
    // An animal gone, whose weighing the register leaves out.
    test::Animal parti = test::animalVierge("FR1000000200");
    parti.sortie.DateSortie = "01/01/2025";
    test::ajouterAnimal(parti);
    test::ajouterPesee(test::peseeVierge("FR1000000200", "06/03/2024", "30.5"));
    for (const Compteur* r : {&compteurs::ReproFem, &compteurs::ReproMales}) {
      EnrReproducteur e = EnrReproducteur::disposition().vierge();
      e.Numero = 1;
      e.NumNational = "FR1000000500";
      e.Race = "Texel";
      EXPECT_TRUE(FichierEnregistrements<EnrReproducteur>(std::string(r->fichier)).ecrire(1, e));
      EXPECT_TRUE(ecrireCompteur(*r, 1));
    }
  }

  int brebis_ = 0;
};

// The cells of a set of rows, row after row.
std::string cellules(const ui::LignesEnregistrements& l) {
  std::string s;
  for (int i = 0; i < l.lignes(); ++i) {
    for (const std::string& c : l.textesLigne(i)) s += c + "|";
    s += "\n";
  }
  return s;
}

TEST_F(LignesGardees, AFileAListReadChangedByAnyProgramMakesItReadAgain) {
  const std::string jour = partage::DateDuJour.toStdString();
  // The ewe list's searches: the rows of the last search held for the next one.
  ui::FemellesTenues femelles;
  EnsembleRecherche ensemble;
  const auto chercherFemelles = [&] {
    ui::Grille g;
    ensemble.remplacer({brebis_});
    ValeursRechercheFemelles v;
    v.du = "01/01/2024";
    v.au = "31/12/2024";
    ui::RemplirEtatFemelles(g, ensemble, {{9, CritereFemelle::DernierEvenement}}, 9, v, partage::DateDuJour, nullptr,
                            ui::CandidatsFemelles::Ensemble, &femelles);
    std::string s;
    for (int r = 0; r < g.lignes(); ++r)
      for (int c = 0; c < g.colonnes(); ++c) s += g.texte(r, c).toStdString() + "|";
    return s;
  };
  // The growth pick list's rows held, sorted again in place.
  croissance::TroupeauTenu troupeau;
  const auto trierTroupeau = [&] {
    const std::vector<int> numeros = troupeau.lignes->numerosAffiches();
    if (!croissance::trierTroupeauTenu(troupeau, numeros, 1, true, jour))
      troupeau = croissance::trierTroupeau(numeros, 1, true, jour);
    return cellules(*troupeau.lignes);
  };
  // The growth register: the animals gone, kept from one refresh to the next.
  croissance::SortisTenus sortis;
  const auto registre = [&sortis] {
    std::string s;
    croissance::parcourirRegistreOctets(
        croissance::periode("01/01/2000", "31/12/2030"), false,
        [&](int n, const char*) { s += std::to_string(n) + " "; }, &sortis);
    return s;
  };
  // The register reloaded, every animal listed: the rows of the last reload shown again.
  partage::FiltreTroupeau = {0, 1};
  registre::Identification identification;
  const auto recharger = [&identification] {
    identification.Recharge();
    const ui::Grille& g = *identification.grille();
    std::string s;
    for (int r = 0; r < g.lignes(); ++r)
      for (int c = 0; c < g.colonnes(); ++c) s += g.texte(r, c).toStdString() + "|";
    return s;
  };
  const auto reproducteurs = [](const Compteur& r) {
    std::string s;
    for (const ReproducteurListe& x : *listerReproducteursPartages(r)) s += x.numNational + "|";
    return s;
  };

  struct Cas {
    const char* liste;
    std::string_view fichier;
    std::string ancien, nouveau;
    std::function<void()> garder;          // the rows kept (read once)
    std::function<std::string()> montrer;  // what the list shows, from its rows kept when they serve
    std::string attendu, absent;           // what it shows, and no longer shows, once read again
  };
  const std::vector<Cas> cas = {
      {"ewe searches", chemins::Identites, "FR1000000100", "FR1000000109", [&] { chercherFemelles(); },
       chercherFemelles, "FR1000000109", ""},
      {"ewe searches", chemins::Repro, "10/02/2024", "11/02/2024", [&] { chercherFemelles(); }, chercherFemelles,
       "11/02/2024", "10/02/2024"},
      {"growth pick list", chemins::Identites, "FR1000000100", "FR1000000109",
       [&] {
         troupeau = croissance::chargerTroupeau({0, true}, jour).tenu();
       },
       trierTroupeau, "FR1000000109", ""},
      {"growth pick list", chemins::Viande, "20.5", "29.5",
       [&] {
         troupeau = croissance::chargerTroupeau({0, true}, jour).tenu();
       },
       trierTroupeau, "29.5", "20.5"},
      {"growth register's animals gone", chemins::Sorties, "01/01/2025", "00/00/0000", [&] { registre(); }, registre,
       "1 2 ", ""},
      {"register reload", chemins::Identites, "FR1000000100", "FR1000000109", [&] { recharger(); }, recharger,
       "FR1000000109", ""},
      {"register reload", chemins::Sorties, "01/01/2025", "02/01/2025", [&] { recharger(); }, recharger, "02/01/2025",
       "01/01/2025"},
      {"breeding ewes", compteurs::ReproFem.fichier, "FR1000000500", "FR1000000509",
       [&] { reproducteurs(compteurs::ReproFem); }, [&] { return reproducteurs(compteurs::ReproFem); }, "FR1000000509",
       "FR1000000500"},
      {"breeding rams", compteurs::ReproMales.fichier, "FR1000000500", "FR1000000509",
       [&] { reproducteurs(compteurs::ReproMales); }, [&] { return reproducteurs(compteurs::ReproMales); },
       "FR1000000509", "FR1000000500"},
  };
  for (const Cas& c : cas) {
    for (const Changement ch : {Changement::ParCeProgramme, Changement::ParUnAutre, Changement::EnPlaceHeureRemise}) {
      SCOPED_TRACE(std::string(c.liste) + ", " + std::string(c.fichier) + " " + nom(ch));
      const std::string avant = octets(c.fichier);
      c.garder();
      changer(c.fichier, c.ancien, c.nouveau, ch);
      const std::string montre = c.montrer();
      EXPECT_NE(montre.find(c.attendu), std::string::npos) << "the rows kept served: " << montre;
      if (!c.absent.empty()) {
        EXPECT_EQ(montre.find(c.absent), std::string::npos) << montre;
      }
      // The file as it was, read again, for the next change.
      test::ecrireEnDehors(c.fichier, avant);
      c.garder();
      c.montrer();
    }
  }
}

// Each reading function of the store records the file it reads: a change of that file, and of no
// other, makes the files read changed.
TEST(LecturesGardees, EveryReadingFunctionRecordsTheFileItReads) {
  test::DossierTemporaire dossier;
  ASSERT_TRUE(ecrireFichierEntier("\\Lu.fic", "0123456789"));
  ASSERT_TRUE(ecrireFichierEntier("\\Autre.fic", "abc"));
  const auto rien = [](void*, const char*, std::size_t) {};
  const auto rienDepuisLaFin = [](void*, std::uint64_t, const char*, std::size_t) { return true; };
  const auto rienParNumero = [](void*, std::size_t, const char*, std::size_t) {};
  const std::vector<std::pair<const char*, std::function<void()>>> lectures = {
      {"lireFichier", [] { lireFichier("\\Lu.fic"); }},
      {"lireBloc", [] { lireBloc("\\Lu.fic", 2, 3); }},
      {"LectureBlocs", [] { LectureBlocs("\\Lu.fic").lire(0, 4); }},
      {"lireParPieces", [&] { lireParPieces("\\Lu.fic", 4, 10, rien, nullptr); }},
      {"lireParPiecesDepuisLaFin", [&] { lireParPiecesDepuisLaFin("\\Lu.fic", 4, 10, rienDepuisLaFin, nullptr); }},
      {"lireBlocs",
       [&] {
         lireBlocs("\\Lu.fic", {0, 5}, 2, rienParNumero, nullptr);
       }},
      {"tailleFichier", [] { tailleFichier("\\Lu.fic"); }},
      {"existe", [] { existe("\\Lu.fic"); }},
  };
  for (const auto& [nom, lire] : lectures) {
    SCOPED_TRACE(nom);
    LecturesGardees l;
    EXPECT_FALSE(l.inchangees()) << "nothing read: nothing known of the files";
    enNotant(l, lire);
    EXPECT_TRUE(l.inchangees());
    ASSERT_TRUE(ecrireBloc("\\Autre.fic", 0, "b"));
    EXPECT_TRUE(l.inchangees()) << "a file not read";
    ASSERT_TRUE(ecrireBloc("\\Lu.fic", 0, "0"));
    EXPECT_FALSE(l.inchangees()) << "the file read, written again as it was";
  }
}

// What a list being made reads goes into it, whoever reads it: a file read on its thread, a file a
// thread of its own read (added once that thread is over), a file of a kept list served meanwhile.
TEST(LecturesGardees, EveryFileAListIsMadeOfIsChecked) {
  test::DossierTemporaire dossier;
  for (const char* f : {"\\A.fic", "\\B.fic", "\\C.fic"}) ASSERT_TRUE(ecrireFichierEntier(f, "a"));
  for (const char* change : {"\\A.fic", "\\B.fic", "\\C.fic"}) {
    SCOPED_TRACE(change);
    LecturesGardees gardee, liste, fil;
    enNotant(gardee, [] { lireFichier("\\C.fic"); });
    {
      NoterLectures noter(liste);
      lireFichier("\\A.fic");
      std::thread([&] { enNotant(fil, [] { lireFichier("\\B.fic"); }); }).join();
      fil.rapporter();
      ASSERT_TRUE(gardee.inchangees());
    }
    lireFichier("\\D.fic");  // no list being made: recorded nowhere
    ASSERT_TRUE(ecrireFichierEntier("\\D.fic", "d"));
    EXPECT_TRUE(liste.inchangees());
    ASSERT_TRUE(ecrireBloc(change, 0, "a"));
    EXPECT_FALSE(liste.inchangees());
  }
}

// The files read belong to the folder they were read in: the same files in another folder are
// other files.
TEST(LecturesGardees, TheFilesReadAreThoseOfTheFolderTheyWereReadIn) {
  test::DossierTemporaire dossier;
  ASSERT_TRUE(ecrireFichierEntier("\\A.fic", "a"));
  LecturesGardees l;
  enNotant(l, [] { lireFichier("\\A.fic"); });
  {
    test::DossierTemporaire autre;
    ASSERT_TRUE(ecrireFichierEntier("\\A.fic", "a"));
    EXPECT_FALSE(l.inchangees());
  }
  EXPECT_TRUE(l.inchangees());
}

}  // namespace
}  // namespace korvel
