#include "SanitaireBatiments.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "ChampsBruts.h"
#include "Compteur.h"
#include "EnrBatiment.h"
#include "Conversions.h"
#include "Grille.h"
#include "InterventionsBatiments.h"
#include "LignesEnregistrements.h"
#include "RetourFenetre.h"
#include "Selection.h"
#include "SuppressionEnregistrement.h"
#include "Texte.h"
#include "TriGrille.h"
#include "NomsFenetres.h"

namespace korvel::sanitaire {
namespace {

constexpr int kGaucheListeBat = 165, kHautListeBat = 855, kLargeurListeBat = 11370, kHauteurListeBat = 3195;

// The columns: the record number (hidden), then what the breeder reads, at their design widths.
const char* const kTitresListeBat[kColonnesInterventionsBatiments] = {"", "Date", "Bâtiment", "Intervention", "Cout",
                                                                      "Observation"};
constexpr int kLargeursListeBat[kColonnesInterventionsBatiments] = {0, 1000, 2000, 2000, 1000, 5000};

QStringList titresListeBat() {
  QStringList t;
  for (const char* x : kTitresListeBat) t << QString::fromUtf8(x);
  return t;
}

// The rows: the record number, then the bytes of the fields the cells show, made into the list's
// cells when the grid shows them.
std::shared_ptr<const ui::DescriptionLignes> descriptionListeBat() {
  static const std::shared_ptr<const ui::DescriptionLignes> d = [] {
    auto d = std::make_shared<ui::DescriptionLignes>();
    d->colonnes = kColonnesInterventionsBatiments;
    d->octets = kOctetsCellulesBatiment;
    d->numeros = 1;
    d->ecrire = [](const char* octets, const int* numeros, std::string* cellules) {
      ecrireCellulesInterventionBatiment(numeros[0], octets, cellules);
    };
    // The widths of those texts straight from the bytes (a row's bytes are its record's first ones).
    d->mesurer = [](const char* octets, const int* numeros, const ui::MesureTextes& m, const qreal* plusLarges,
                    qreal* l) {
      static const Champ<EnrBatiment>* champs[kColonnesInterventionsBatiments - 1] = {
          &champ<EnrBatiment>("DateInter"), &champ<EnrBatiment>("Batiment"), &champ<EnrBatiment>("Intervention"),
          &champ<EnrBatiment>("Cout"), &champ<EnrBatiment>("Observation")};
      l[0] = ui::largeurNombre(numeros[0], m);
      for (int c = 1; c < kColonnesInterventionsBatiments; ++c) {
        const Champ<EnrBatiment>& champ = *champs[c - 1];
        // The text as the list shows it: up to its first zero byte, without blanks on either side.
        bool haut = false;
        std::string_view t(octets + champ.position,
                           analyserTexte(octets + champ.position, static_cast<std::size_t>(champ.largeur), haut));
        if (const auto zero = t.find('\0'); zero != std::string_view::npos) {
          t = t.substr(0, zero);
          while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        }
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        l[c] = ui::largeurTexteRogne(reinterpret_cast<const unsigned char*>(t.data()), t.size(), m, plusLarges[c]);
      }
    };
    return std::shared_ptr<const ui::DescriptionLignes>(std::move(d));
  }();
  return d;
}

}  // namespace

Sanitaire_Batiments::Sanitaire_Batiments(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kSanitaireBatiments);
  setWindowTitle(kTitreBatiments);

  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  racine->setSpacing(0);

  barre_ = new QMenuBar(this);
  barre_->setNativeMenuBar(false);
  racine->setMenuBar(barre_);
  QAction* enregistrement = barre_->addAction(QStringLiteral("Enregistrement"));
  enregistrement->setObjectName(QStringLiteral("MenuEnregistrement"));
  connect(enregistrement, &QAction::triggered, this, [] { ui::OuvrirFenetre(kBatimentsEnr); });
  // Nothing prints this list.
  barre_->addAction(QStringLiteral("Imprimer"))->setObjectName(QStringLiteral("MenuImprimer"));

  grille_ = new ui::Grille(this);
  grille_->setObjectName(QStringLiteral("Grid1"));
  grille_->setColonnes(kColonnesInterventionsBatiments);
  grille_->setLignes(2);
  // Column 0 shows each row's intervention record number, which the grid keeps for its row.
  grille_->setColonneNumero(0);
  racine->addWidget(grille_, 1);

  menuFlot_ = new QMenu(QStringLiteral("MenuFlottant"), this);
  menuFlot_->setObjectName(QStringLiteral("MenuFlot"));
  auto item = [&](const char* nom, const QString& legende) {
    QAction* a = menuFlot_->addAction(legende);
    a->setObjectName(QString::fromUtf8(nom));
    return a;
  };
  connect(item("MenuFlotEffacer", QStringLiteral("Effacer l'enregistrement")), &QAction::triggered, this,
          [this] { SupprimerEnregistrement(); });
  menuFlot_->addSeparator()->setObjectName(QStringLiteral("MenuFlotSeparateur"));
  connect(item("MenuFlotTriCroissant", QStringLiteral("Tri croissant")), &QAction::triggered, this,
          [this] { TrierGrille(true); });
  connect(item("MenuFlotTriDecroissant", QStringLiteral("Tri décroissant")), &QAction::triggered, this,
          [this] { TrierGrille(false); });

  // Only the double-click opens the pop-up menu; the right button does nothing here.
  connect(grille_, &ui::Grille::doubleClic, this, [this](int ligne, int colonne) { doubleClic(ligne, colonne); });

  retour_ = new ui::RetourFenetre(this);
  disposerGrille();
}

void Sanitaire_Batiments::chargement() {
  MettreAuPremierPlan(kGaucheListeBat, kHautListeBat, kLargeurListeBat, kHauteurListeBat);
  // The design width at least, and the room the columns need at the font in use.
  int largeur = 0;
  for (int c = 0; c < grille_->colonnes(); ++c) largeur += ui::twipsEnPixels(grille_->largeurColonne(c));
  resize(std::max(width(), std::min(largeur + 40, 1270)), height());
}

bool Sanitaire_Batiments::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && retour_->activation()) RemplirGrilleBatiments();
  return ui::Feuille::event(e);
}

void Sanitaire_Batiments::disposerGrille() {
  for (int c = 0; c < kColonnesInterventionsBatiments; ++c) {
    grille_->setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignTop);
    grille_->setAlignementColonne(c, Qt::AlignLeft | Qt::AlignVCenter);
    const QString titre = QString::fromUtf8(kTitresListeBat[c]);
    int largeur = kLargeursListeBat[c];
    // A date is never cut.
    if (c == 1)
      largeur = std::max(largeur, (grille_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 12) * 15);
    grille_->setLargeurColonne(c, largeur == 0 ? 0 : ui::largeurAvecTitre(*grille_, titre, largeur));
    grille_->setTexte(0, c, titre);
  }
}

void Sanitaire_Batiments::RemplirGrilleBatiments() {
  const ui::Sablier sablier;
  auto lignes = std::make_shared<ui::LignesEnregistrements>(descriptionListeBat());
  lignes->reserver(static_cast<std::size_t>(std::max(0, dernierEnregistrement(compteurs::Batiments))));
  parcourirInterventionsBatimentsOctets([&](int n, const char* slot) {
    std::memcpy(lignes->ajouter(n), slot, static_cast<std::size_t>(kOctetsCellulesBatiment));
  });
  // The record saved last first.
  lignes->inverser();
  lignes_ = lignes;
  {
    ui::SansRedessin bloc(*grille_);
    grille_->setLignes(2);
    grille_->vider();
    disposerGrille();
    const bool vide = lignes->lignes() == 0;
    grille_->remplir(std::move(lignes));
    if (vide) grille_->setLignes(2);
    grille_->ombrerAlternance(1);
  }
  grille_->setLigne(1);
  grille_->setColonne(1);
}

void Sanitaire_Batiments::doubleClic(int ligne, int colonne) {
  colonneChoisie_ = colonne;
  grille_->setLigne(ligne);
  grille_->setColonne(0);
  // An empty row (or the title row) opens nothing.
  if (grille_->numero(ligne) == 0) return;
  ui::marquerCelluleChoisie(*grille_, ligne, colonne);
  grille_->setLigne(ligne);
  grille_->setColonne(colonne);
  grille_->ouvrirMenu(menuFlot_);
}

void Sanitaire_Batiments::SupprimerEnregistrement() {
  if (ui::SupprimerEnregistrement(this, *grille_, kTitreSuppressionBatiment, true,
                                  dernierEnregistrement(compteurs::Batiments), effacerInterventionBatiment))
    RemplirGrilleBatiments();
}

void Sanitaire_Batiments::TrierGrille(bool croissant) {
  // The key of a row is the text of its cell as shown (the dates day first, the costs as text), and
  // the rebuilt rows are the rows as shown: the list is read again from the file at each fill, and
  // only this window marks an intervention deleted, refilling itself after it. A row whose column 0
  // names no record of the file (1 to the count) is left out.
  const int dernier = dernierEnregistrement(compteurs::Batiments);
  const int colonne = std::clamp(colonneChoisie_, 0, kColonnesInterventionsBatiments - 1);
  if (lignes_ && grille_->modele().source() == lignes_.get()) {
    // The rows shown come untouched from the rows held: those are ordered again, no cell of the grid
    // made.
    lignes_->filtrer([&](const char*, const int* numeros) { return numeros[0] >= 1 && numeros[0] <= dernier; });
    lignes_->trier(
        [&](const char* octets, const int* numeros) -> std::optional<std::string> {
          std::string cle;
          ecrireCelluleInterventionBatiment(numeros[0], octets, colonne, cle);
          return cle;
        },
        croissant);
    ui::SansRedessin bloc(*grille_);
    ui::afficherTri(*grille_, lignes_, titresListeBat());
  } else {
    trierCellules(colonne, croissant, dernier);
  }
  grille_->setLigne(1);
  grille_->setColonne(1);
}

void Sanitaire_Batiments::trierCellules(int colonne, bool croissant, int dernier) {
  std::vector<int> ligneDe(static_cast<std::size_t>(std::max(0, dernier)) + 1, 0);
  for (int r = 1; r < grille_->lignes(); ++r) {
    const int n = grille_->numero(r);
    if (n >= 1 && n <= dernier) ligneDe[static_cast<std::size_t>(n)] = r;
  }
  const auto ligneDuNumero = [&](int n) {
    return n >= 1 && n <= dernier ? ligneDe[static_cast<std::size_t>(n)] : 0;
  };
  ui::SansRedessin bloc(*grille_);
  ui::TrierGrille(
      *grille_, colonne, croissant,
      [&](int n, int c) -> std::optional<std::string> {
        const int r = ligneDuNumero(n);
        if (r == 0) return std::nullopt;
        return grille_->texte(r, c).toStdString();
      },
      [&](int n, QString* ligne) {
        const int r = ligneDuNumero(n);
        // Each row is rebuilt once and the grid is emptied afterwards: its texts are moved.
        for (int c = 0; c < kColonnesInterventionsBatiments; ++c) ligne[c] = grille_->modele().prendreTexte(r, c);
      },
      titresListeBat());
}

}  // namespace korvel::sanitaire
