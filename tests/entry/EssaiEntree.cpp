#include "EssaiEntree.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <filesystem>

#include "Codec.h"
#include "Compteur.h"
#include "EnrLot.h"
#include "EnrTiers.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "ModuleEntree.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"

namespace korvel::test {

std::map<QString, int> numeroAuChargement;

namespace {

// A window the entry sheets open, standing in for the one other modules build.
class Remplacante : public QWidget, public ui::AvecCycleDeVie {
 public:
  explicit Remplacante(const QString& nom) : nom_(nom) { setObjectName(nom); }
  // Keyed by window name, so a second load of the same window overwrites the first number.
  void chargement() override { numeroAuChargement[nom_] = partage::NumAnimalCourant; }

 private:
  QString nom_;
};

// The list of rams with the three boxes the sheets preset.
class ListeBeliers : public Remplacante {
 public:
  ListeBeliers() : Remplacante(QStringLiteral("PropAnimReproMâles")) {
    auto* l = new QVBoxLayout(this);
    auto* numero = new QLineEdit(this);
    numero->setObjectName("Text1_0");
    auto* race = new QComboBox(this);
    race->setObjectName("Combo1");
    race->setEditable(true);
    auto* origine = new QComboBox(this);
    origine->setObjectName("Combo2");
    origine->setEditable(true);
    l->addWidget(numero);
    l->addWidget(race);
    l->addWidget(origine);
  }
};

// The register with its grid: titles, and one empty row as when it lists no animal.
class Registre : public Remplacante {
 public:
  Registre() : Remplacante(QStringLiteral("Identification")) {
    auto* l = new QVBoxLayout(this);
    grille = new ui::Grille(this);
    grille->setObjectName("Grid1");
    grille->setColonnes(35);
    grille->setColonneNumero(0);  // column 0 names each row's animal, as in the register
    // Row 0 holds the titles, so two rows leave a single empty one.
    grille->setLignes(2);
    grille->setTexte(0, 1, QStringLiteral("N° Identification"));
    l->addWidget(grille);
  }
  ui::Grille* grille;
};

}  // namespace

EssaiEntree::EssaiEntree() {
  partage::DateDuJour = QString::fromLatin1(kAujourdhui);
  numeroAuChargement.clear();
  entree::enregistrerFenetres();
  ui::enregistrerFenetre("Identification", [] { return new Registre; });
  ui::enregistrerFenetre("PropAnimReproMâles", [] { return new ListeBeliers; });
  // The reference editors, pedigree and exit sheets; the carriers' editor stays unbuilt.
  for (const char* nom : {"Ident_Généalogie", "Ident_Généalogie_Cons", "Ident_Sorties", "PropAnimEntrées",
                          "PropAnimRaces", "PropTiersFournAnim", "PropAnimCateg", "PropAnimLots"}) {
    const QString n = QString::fromUtf8(nom);
    // The name is captured by value because the factory can run long after the loop variable is
    // gone.
    ui::enregistrerFenetre(n, [n] { return new Remplacante(n); });
  }
}

QWidget* EssaiEntree::ouvrirRegistre() { return ui::charger("Identification"); }

// Gives null while no register window is found, so ouvrirRegistre comes first.
ui::Grille* EssaiEntree::grilleRegistre() {
  QWidget* r = ui::fenetre("Identification");
  return r ? r->findChild<ui::Grille*>("Grid1") : nullptr;
}

std::map<std::string, std::string> EssaiEntree::instantane() const {
  std::map<std::string, std::string> fichiers;
  for (const auto& f : std::filesystem::recursive_directory_iterator(dossier_.racine())) {
    if (!f.is_regular_file()) continue;
    const std::string relatif = std::filesystem::relative(f.path(), dossier_.racine()).string();
    // Map keys keep the relative path as the file system gives it, while octets receives a leading
    // backslash and backslash separators: "a/b" is read as "\a\b".
    std::string cheminDonnees = "\\" + relatif;
    for (char& c : cheminDonnees)
      if (c == '/') c = '\\';
    fichiers[relatif] = octets(cheminDonnees);
  }
  return fichiers;
}

void ajouterFournisseur(bool animaux, const std::string& libelle, const std::string& reference) {
  const Compteur& c = animaux ? compteurs::TiersFournAnim : compteurs::TiersFournDiv;
  int n = 0;
  EXPECT_TRUE(prochainNumero(c, n));
  EnrTiers t = EnrTiers::disposition().vierge();
  // The record carries the same number as the position it is written to below; the field has 16
  // bits, so n must not exceed 32767.
  t.Numero = static_cast<std::int16_t>(n);
  t.Libelle = libelle;
  t.Reference = reference;
  EXPECT_TRUE(FichierEnregistrements<EnrTiers>(std::string(c.fichier)).ecrire(n, t));
  // Stores n as the count once the record has been written.
  EXPECT_TRUE(ecrireCompteur(c, n));
}

}  // namespace korvel::test
