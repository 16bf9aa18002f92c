/*
 * Test fixture that builds a small farm in the data files, then drives the real windows to reach
 * the lambing sheet. The constructor writes the settings, lists and lots. A test then adds a ewe,
 * a ram and matings with the static helpers, and passes the ewe's number to `ouvrir`, which goes
 * through the reproduction window and the event sheet. `deuxAgneaux` and `enregistrerSansEchec`
 * carry on from there, filling the sheet and saving it. `donnees` turns the files into one string,
 * so that their state before and after an action can be compared.
 */
#pragma once
// The lambing tests' farm and the road to the lambing sheet: a ewe with her pedigree, a ram of the
// register, her matings, and the reproduction window whose event sheet saves a lambing.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <functional>
#include <vector>

#include "Agnelage.h"
#include "BoiteMasquee.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "DelaisEtPlans.h"
#include "Dispositions.h"
#include "DossierTemporaire.h"
#include "EnrAgenda.h"
#include "EnrAnimLot.h"
#include "EnrEtat.h"
#include "EnrGenea.h"
#include "EnrIdentite.h"
#include "EnrLacta.h"
#include "EnrProposition.h"
#include "EnrRepro.h"
#include "EnrReproducteur.h"
#include "EnrSortie.h"
#include "EnrViande.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "EtatFemelles.h"
#include "Exploitation.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "GrilleFemelles.h"
#include "Listes.h"
#include "ModuleRepro.h"
#include "OctetsAttendus.h"
#include "Parametres.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Repro.h"
#include "ReproEntrees.h"
#include "ReproSaisie.h"
#include "Selection.h"
#include "Texte.h"

namespace korvel {
namespace agnelage_essai {

using repro::Repro;
using repro::Repro_Entrees;
using repro::Repro_Saisie;

// Written as the farm's prefix by the constructor. Neither the ewe's nor the ram's number below
// begins with it.
inline const std::string kPrefixe = "FR_123_456";
inline const std::string kBrebis = "FR_400_000_00001";
inline const std::string kBelier = "FR_900_000_00007";

// Takes the record length before the record number, the reverse of the order
// `test::enregistrement` expects.
inline std::string enr(std::string_view fichier, int longueur, int n) { return test::enregistrement(std::string(fichier), n, longueur); }

// The numbers of the agenda entries "Sevrage" of the animal numbered `nat`, in the agenda's order.
inline std::vector<int> entreesSevrage(const std::string& nat) {
  const FichierEnregistrements<EnrAgenda> agenda{std::string(compteurs::Agenda.fichier)};
  std::vector<int> trouvees;
  // Records are numbered from 1 and the counter gives the last one, so the bound is inclusive. A
  // counter at 0 gives an empty result.
  for (int i = 1; i <= lireCompteur(compteurs::Agenda); ++i) {
    const EnrAgenda a = agenda.lire(i);
    if (rogner(a.Animal) == nat && rogner(a.Objet) == "Sevrage") trouvees.push_back(i);
  }
  return trouvees;
}

class Agnelage : public test::EssaiFenetres {
 protected:
  Agnelage() {
    repro::enregistrerFenetres();
    // Fixed so that results don't depend on the day the tests run. The matings of `saillie`, dated
    // 01/10/2023, are then 152 days old.
    partage::DateDuJour = "01/03/2024";
    ExplAdmin e = lireExplAdmin();
    e[ExplAdmin::IndicatifEDE] = kPrefixe;
    // EXPECT rather than ASSERT throughout these helpers: a fatal assertion returns without a
    // value, which a constructor or a function with a result can't do.
    EXPECT_TRUE(ecrireExplAdmin(e));
    EXPECT_TRUE(ecrireListe(chemins::Boucles, {ligneListe("00012", "", 1)}));
    EXPECT_TRUE(ecrireListe(chemins::Races, {ligneListe("Lacaune", "1", 1), ligneListe("Manech", "02", 2),
                                             ligneListe("Basco", "3", 3)}));
    std::vector<std::string> aff = lireParametres(chemins::Affichages, 9);
    std::vector<ValeurParametre> v;
    // The nine values are written back together, with index 4 forced to 2 and the others kept as
    // numbers. One that is missing or isn't numeric becomes 0.
    for (std::size_t i = 0; i < 9; ++i)
      v.push_back(i == 4 ? ValeurParametre::nombre(2) : ValeurParametre::nombre(std::atol(i < aff.size() ? aff[i].c_str() : "0")));
    EXPECT_TRUE(ecrireParametres(chemins::Affichages, v));
    test::ajouterLot(1, "Brebis", "Parc 1", "Bergerie", "01/01/2024", "Lot d'hiver");
    test::ajouterLot(2, "Agneaux", "Parc 2", "Nurserie", "01/02/2024", "");
    // The same label as the `Lot` given to the ewe in `brebis`, so she belongs to the current lot.
    partage::LotCourant = "0001 Brebis";
  }

  // A ewe with her pedigree, registered as a breeding ewe unless `inscrite` is false.
  static int brebis(const std::string& numero = kBrebis) {
    auto a = test::brebisVierge(numero);
    a.identite.Bande = 3;
    a.identite.Ordre = "Rosette";
    a.identite.Lot = "0001 Brebis";
    a.identite.Race = "Lacaune";
    a.identite.Origine = "GAEC du Pic";
    // Each ancestor gets values built from its position, so a swapped or shifted pedigree shows
    // up. Position 3 gives Race3, FR7000000003, Anc3 and `Inscrit` 1; even positions get 0.
    for (int p = 0; p < 6; ++p) {
      a.genea.Ascendant[static_cast<std::size_t>(p)].Race = "Race" + std::to_string(p);
      a.genea.Ascendant[static_cast<std::size_t>(p)].NumNational = "FR700000000" + std::to_string(p);
      a.genea.Ascendant[static_cast<std::size_t>(p)].Nom = "Anc" + std::to_string(p);
      a.genea.Ascendant[static_cast<std::size_t>(p)].Inscrit = static_cast<std::int16_t>(p % 2);
    }
    a.genea.RangPortee = 2;
    const int n = test::ajouterAnimal(a);
    // The state record is written under the number `ajouterAnimal` has just returned, so the
    // animal has to be added first.
    EnrEtat s = EnrEtat::disposition().vierge();
    s.NumNational = numero;
    test::ecrireEtat(n, s);
    return n;
  }

  static void belier(const std::string& numero = kBelier) {
    EnrReproducteur r = EnrReproducteur::disposition().vierge();
    r.NumNational = numero;
    r.Race = "Lacaune";
    // Prefixes differ from those of the ewe's ancestors (RB, FR8, Bel against Race, FR7, Anc), so
    // a lamb's pedigree shows which parent each entry came from.
    for (int p = 0; p < 6; ++p) {
      r.Ascendant[static_cast<std::size_t>(p)].Race = "RB" + std::to_string(p);
      r.Ascendant[static_cast<std::size_t>(p)].NumNational = "FR800000000" + std::to_string(p);
      r.Ascendant[static_cast<std::size_t>(p)].Nom = "Bel" + std::to_string(p);
    }
    int n = 0;
    EXPECT_TRUE(ajouterReproducteur(compteurs::ReproMales, r, n));
  }

  static int saillie(int animal, int type, const std::string& pere, const std::string& race, const std::string& nom) {
    // The event carries `kBrebis` whatever `animal` is, so `animal` should be a ewe created with
    // the default number.
    auto x = test::evenementRepro(animal, kBrebis, type, "01/10/2023");
    x.NumNationalPere = pere;
    x.RacePere = race;
    x.Reserve1 = nom;
    return test::ajouterEvenementRepro(x);
  }

  // The reproduction window with the ewes in Grid2, the event sheet on row `ligne`, "Agnelage"
  // chosen (then `avant` run on the event sheet) and saved: the lambing sheet the save shows.
  Repro_Entrees* ouvrir(const std::vector<int>& femelles, int ligne = 1,
                        const std::function<void(Repro_Saisie*)>& avant = {}) {
    repro_ = qobject_cast<Repro*>(ui::afficher("Repro"));
    test::traiterEvenements();
    // A grid of its own serves as the source: it is filled with the ewes, rows 1 to their count
    // are selected, and that selection is added to Grid2.
    ui::Grille liste;
    liste.setColonnes(kColonnesFemelles);
    ui::afficherFemelles(liste, lignesFemelles(femelles, partage::DateDuJour.toStdString()));
    liste.setLigne(1);
    liste.setLigneSel(static_cast<int>(femelles.size()));
    ui::AjouterASelection(liste, *repro_->grille2(), {14, 15});
    // Both ends of the selection go on the same row, so the event sheet opens for a single ewe
    // even when Grid2 holds several.
    repro_->grille2()->setLigne(ligne);
    repro_->grille2()->setLigneSel(ligne);
    repro_->OuvrirSaisieRepro();
    test::traiterEvenements();
    auto* s = qobject_cast<Repro_Saisie*>(ui::fenetre("Repro_Saisie"));
    EXPECT_TRUE(s);
    if (!s) return nullptr;
    // With several ewes, a yes is queued before the save, ready for the question box. With one ewe
    // nothing is queued.
    if (femelles.size() > 1) messages().reponses.push_back(true);
    // `click()` emits `clicked`, which `setChecked` would not, so the window reacts as it would to
    // a user.
    test::controle<QRadioButton>(s, "Option1_9")->click();
    if (avant) avant(s);
    test::cliquer(s, "Command1_0");
    test::traiterEvenements();
    // Null if the lambing sheet isn't open, and no test failure is recorded here, so callers check
    // the result.
    return qobject_cast<Repro_Entrees*>(ui::fenetre("Repro_Entrées"));
  }

  static QString boite(QWidget* f, const QString& nom) { return test::texteBoite(test::controle(f, nom)); }
  static QComboBox* combo(QWidget* f, int k) { return test::controle<QComboBox>(f, QStringLiteral("Combo1_%1").arg(k)); }
  static QLineEdit* nb(QWidget* f, int k) { return test::controle<QLineEdit>(f, QStringLiteral("TextNb_%1").arg(k)); }
  static QLineEdit* ordre(QWidget* f) { return test::controle<QLineEdit>(f, "ComboOrdre"); }
  static QStringList agneaux(QWidget* f) {
    QStringList l;
    auto* w = test::controle<QListWidget>(f, "ComboOrdreListe");
    for (int i = 0; i < w->count(); ++i) l << w->item(i)->text();
    return l;
  }
  // The number must be in the field before the button is pressed. A `sexe` of 0 presses the first
  // button, any other value the second.
  void numeroter(QWidget* f, const QString& numero, int sexe) {
    ordre(f)->setText(numero);
    test::cliquer(f, sexe == 0 ? "CommandOrdre_0" : "CommandOrdre_1");
  }
  // The lambing sheet of ewe `b`, 7 kg, a ram lamb 00012 and a ewe lamb 00013: ready to save.
  Repro_Entrees* deuxAgneaux(int b) {
    // 00012 is the one number the constructor puts in the `Boucles` list; 00013 isn't in it.
    Repro_Entrees* f = ouvrir({b});
    if (!f) return f;
    test::taper(nb(f, 6), "7");
    numeroter(f, "00012", 0);
    numeroter(f, "00013", 1);
    return f;
  }
  // A save of that sheet with no write failing: the writes it counted.
  static int enregistrerSansEchec(Repro_Entrees* f) {
    essai::echouerALEcriture(0);
    test::cliquer(f, "Command1");
    // Read before the pending events run, so the count stops at the writes made during the click
    // itself.
    const int ecritures = essai::ecrituresComptees();
    test::traiterEvenements();
    return ecritures;
  }

  // Every data file a save may write.
  static std::string donnees() {
    // The order is fixed and each file ends with a bar, so bytes moving between neighbours still
    // show: "ab" then "c" gives ab|c|, "a" then "bc" gives a|bc|. Counter files are included
    // beside the records.
    std::string o;
    for (std::string_view f :
         {std::string_view(compteurs::Repro.fichier), std::string_view(compteurs::Repro.chemin), std::string_view(chemins::Identites),
          std::string_view(compteurs::Identites.chemin), std::string_view(chemins::Etat), std::string_view(chemins::Genea),
          std::string_view(chemins::Sorties), std::string_view(chemins::AnimLots), std::string_view(compteurs::AnimLots.chemin),
          std::string_view(chemins::Viande), std::string_view(compteurs::Viande.chemin), std::string_view(chemins::Agenda),
          std::string_view(compteurs::Agenda.chemin), std::string_view(chemins::Boucles), std::string_view(chemins::CourAnimal),
          std::string_view(compteurs::ReproFem.fichier), std::string_view(compteurs::ReproFem.chemin),
          std::string_view(compteurs::Lacta.fichier), std::string_view(compteurs::Lacta.chemin)})
      o += test::octets(std::string(f)) + "|";
    return o;
  }

  // Set by `ouvrir`, null until then. The fixture only points to the window and never deletes it.
  Repro* repro_ = nullptr;
};

}  // namespace agnelage_essai
}  // namespace korvel
