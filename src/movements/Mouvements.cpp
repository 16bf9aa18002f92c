#include "Mouvements.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Conversions.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "GrillesMouvements.h"
#include "HistoriqueMouvements.h"
#include "Horloge.h"
#include "Lots.h"
#include "Messages.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"

namespace korvel::mouvements {
namespace {

const char* const kCibleMouvements = "korvelCible";

const QColor kFondMouvements(230, 255, 230);
const QColor kVertEtiquette(0, 213, 0);

QLabel* etiquette(const QString& texte, const QString& nom, QWidget* parent) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, kVertEtiquette);
  p.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(p);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setMinimumWidth(ui::largeurLegende(l, texte));
  return l;
}

}  // namespace

const QStringList& fenetresFillesMouvements() {
  static const QStringList l = {
      QStringLiteral("Mouvements_Lot"),         QStringLiteral("Mouvements_Lot0"),
      QStringLiteral("Mouvements_Lots"),        QStringLiteral("Mouvements_Lots_Cons"),
      QStringLiteral("Mouvements_Lots_Histo"),  QStringLiteral("Mouvements_Paramètres"),
      QStringLiteral("Mouvements_Troupeau"),    QStringLiteral("Mouvements_Troupeau_Histo"),
      QStringLiteral("Mvts_Categ"),             QStringLiteral("Mvts_Lots_Histo"),
      QStringLiteral("Mvts_Parc_Histo"),        QStringLiteral("Mvts_Bat_Histo")};
  return l;
}

Mouvements::Mouvements(QWidget* parent) : ui::FenetreModule(parent) {
  setObjectName(QStringLiteral("Mouvements"));
  setWindowTitle(kTitreMouvements);
  setFenetresFilles(fenetresFillesMouvements());

  auto* centre = new QWidget(this);
  centre->setAutoFillBackground(true);
  QPalette p = centre->palette();
  p.setColor(QPalette::Window, kFondMouvements);
  centre->setPalette(p);
  setCentralWidget(centre);
  auto* racine = new QVBoxLayout(centre);
  racine->setContentsMargins(8, 0, 8, 8);

  auto* haut = new QHBoxLayout;
  debut_ = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), centre);
  debut_->setObjectName(QStringLiteral("MaskEdBoxDate_0"));
  fin_ = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), centre);
  fin_->setObjectName(QStringLiteral("MaskEdBoxDate_1"));
  ui::installerChampPeriode(debut_, debut_, fin_, kTitreDatesMouvements);
  ui::installerChampPeriode(fin_, debut_, fin_, kTitreDatesMouvements);
  calendrier_ = new ui::FrameCalendrier(centre);
  calendrier_->lier(0, debut_);
  calendrier_->lier(1, fin_);
  const QString legendes[2] = {QStringLiteral(" Du"), QStringLiteral(" au")};
  ui::BoiteMasquee* boites[2] = {debut_, fin_};
  for (int i = 0; i < 2; ++i) {
    haut->addWidget(etiquette(legendes[i], QStringLiteral("Label1_%1").arg(i), centre));
    haut->addWidget(boites[i]);
    auto* bouton = new QPushButton(QStringLiteral("..."), centre);
    bouton->setObjectName(QStringLiteral("CommandDate_%1").arg(i));
    calendrier_->brancher(bouton, i);
    haut->addWidget(bouton);
    haut->addSpacing(12);
  }
  auto* consulter = new QPushButton(QStringLiteral("Consulter"), centre);
  consulter->setObjectName(QStringLiteral("Command0"));
  haut->addWidget(consulter);
  haut->addStretch();
  racine->addLayout(haut);

  grille_ = new ui::Grille(centre);
  grille_->setObjectName(QStringLiteral("Grid1"));
  grille_->setColonnes(kColonnes);
  racine->addWidget(grille_, 1);
  calendrier_->placer(600, 480, 4095, 2775);
  calendrier_->raise();

  connect(consulter, &QPushButton::clicked, this, [this] { Consulter(); });
  connect(grille_, &ui::Grille::doubleClic, this, [this](int, int) { doubleClic(); });
  construireMenus();
}

void Mouvements::construireMenus() {
  ajouterMenuGeneral();
  QMenuBar* barre = menuBar();
  auto cible = [](QAction* a, const QString& nom) { a->setProperty(kCibleMouvements, nom); };

  QMenu* registres = barre->addMenu(QStringLiteral("Registres"));
  registres->setObjectName(QStringLiteral("MenuRegistres"));
  registres->menuAction()->setObjectName(QStringLiteral("MenuRegistres"));
  struct Registre {
    const char* nom;
    const char* legende;
    const char* fenetre;
  };
  const Registre liste[] = {{"MenuRegistreCateg", "Effectifs par Lots et Catégories", "Mvts_Categ"},
                            {"MenuRegistreLots", "Mouvements des Lots", "Mvts_Lots_Histo"},
                            {"MenuRegistreParcelles", "Occupation des Parcelles", "Mvts_Parc_Histo"},
                            {"MenuRegistreBatiments", "Occupation des Bâtiments", "Mvts_Bat_Histo"}};
  for (const Registre& r : liste) {
    QAction* a = registres->addAction(QString::fromUtf8(r.legende));
    a->setObjectName(QString::fromLatin1(r.nom));
    const QString fenetre = QString::fromUtf8(r.fenetre);
    cible(a, fenetre);
    connect(a, &QAction::triggered, this, [fenetre] { ui::OuvrirFenetre(fenetre); });
  }
  connect(registres, &QMenu::aboutToShow, this, [this] { actualiserMenus(); });

  // "Affichage" is never shown in the menu bar; its action opens the columns of the lot lists.
  QAction* affichage = barre->addAction(QStringLiteral("Affichage"));
  affichage->setObjectName(QStringLiteral("MenuAffichage"));
  affichage->setVisible(false);
  cible(affichage, QStringLiteral("Mouvements_Paramètres"));
  connect(affichage, &QAction::triggered, this, [this] { Affichage(); });

  aide_ = barre->addAction(QStringLiteral("Aide"));
  aide_->setObjectName(QStringLiteral("MenuAide"));
  connect(aide_, &QAction::triggered, this, [this] { if (ui::ouvrirAide) ui::ouvrirAide(this); });

  menuFlot_ = new QMenu(QStringLiteral("PopMenuLot"), this);
  menuFlot_->setObjectName(QStringLiteral("MenuFlotLot"));
  auto item = [&](const char* nom, const char* legende) {
    QAction* a = menuFlot_->addAction(QString::fromUtf8(legende));
    a->setObjectName(QString::fromLatin1(nom));
    return a;
  };
  QAction* troupeau = item("MenuFlotSuiviTroupeau", "Suivi des Mouvements du Troupeau");
  cible(troupeau, QStringLiteral("Mouvements_Troupeau_Histo"));
  connect(troupeau, &QAction::triggered, this, [this] { AfficherSuiviTroupeau(); });
  QAction* suivi = item("MenuFlotSuiviLot", "Suivi des Mouvements du Lot");
  cible(suivi, QStringLiteral("Mouvements_Lots_Histo"));
  connect(suivi, &QAction::triggered, this, [this] { AfficherSuiviLot(); });
  deplacer_ = item("MenuFlotDeplacer", "Déplacement du Lot");
  connect(deplacer_, &QAction::triggered, this, [this] { DeplacerLot(); });
  menuFlot_->addSeparator()->setObjectName(QStringLiteral("MenuSepar1"));
  listeAnimaux_ = item("MenuFlotAnimLot", "Liste des Animaux du Lot");
  connect(listeAnimaux_, &QAction::triggered, this, [this] { ListeAnimauxLot(); });
  // The whole flock, whatever the row chosen (the empty row of an empty lots grid too).
  QAction* listeTroupeau = item("MenuFlotTroupeau", "Liste du Troupeau");
  cible(listeTroupeau, QStringLiteral("Mouvements_Troupeau"));
  connect(listeTroupeau, &QAction::triggered, this, [this] { ListeTroupeau(); });
  menuFlot_->addSeparator()->setObjectName(QStringLiteral("MenuSepar2"));
  QAction* nouveau = item("MenuFlotNouveauLot", "Nouveau Lot");
  cible(nouveau, QStringLiteral("PropAnimLots"));
  connect(nouveau, &QAction::triggered, this, [] { ui::OuvrirFenetre(QStringLiteral("PropAnimLots")); });
  connect(menuFlot_, &QMenu::aboutToShow, this, [this] { actualiserMenus(); });
}

void Mouvements::actualiserMenus() {
  const auto actualiser = [](const QList<QAction*>& actions) {
    for (QAction* a : actions) {
      const QString cible = a->property(kCibleMouvements).toString();
      if (!cible.isEmpty()) a->setEnabled(ui::estDisponible(cible));
    }
  };
  actualiser(menuBar()->actions());
  if (auto* registres = findChild<QMenu*>(QStringLiteral("MenuRegistres"))) actualiser(registres->actions());
  actualiser(menuFlot_->actions());
  aide_->setEnabled(bool(ui::ouvrirAide));
  // A row that names no lot has nothing to move.
  deplacer_->setEnabled(ui::estDisponible(QStringLiteral("Mouvements_Lots")) && lireLot(lotChoisi_).has_value());
  listeAnimaux_->setEnabled(ui::estDisponible(QStringLiteral("Mouvements_Lot0")) &&
                            ui::estDisponible(QStringLiteral("Mouvements_Lot")));
}

void Mouvements::chargement() {
  setWindowTitle(kTitreMouvements + partage::SuffixeTitre);
  nomJour_ = ui::nomJourDe(partage::DateDuJour);
  const QDate jour = QDate::fromString(partage::DateDuJour, QStringLiteral("dd/MM/yyyy"));
  if (jour.isValid()) calendrier_->calendrier()->setSelectedDate(jour);
  fin_->setTexteOuVider(partage::DateDuJour);
  debut_->setTexteOuVider(q(ajouterJours(fin_->texte().toStdString(), -364)));
  Recharge();
  horloge_ = new ui::HorlogeTitre(this, ui::kTitreHorlogeMouvements, nomJour_);
  actualiserMenus();
}

bool Mouvements::event(QEvent* e) {
  // The grid is not rebuilt on activation: only the menus follow the windows now built.
  if (e->type() == QEvent::WindowActivate) actualiserMenus();
  return ui::FenetreModule::event(e);
}

void Mouvements::Recharge() { remplirGrille(*grille_, titresLots(), largeursLots(), lignesLots()); }

void Mouvements::Consulter() {
  // An end box that holds no date only beeps; a beginning after the end empties the beginning box.
  if (ui::ValiderPeriode(this, debut_, fin_, kTitreDatesMouvements)) Recharge();
}

LotSelectionne Mouvements::lotSelectionne() const {
  LotSelectionne l;
  l.ligne = grille_->ligneSel();
  if (l.ligne < 1) return {};
  const long n = entierEnTete(grille_->texte(l.ligne, 0).toStdString());
  l.numero = n <= kNumeroMax ? static_cast<int>(n) : 0;
  l.cle = grille_->texte(l.ligne, 1);
  l.nom = grille_->texte(l.ligne, 2);
  l.localisation1 = grille_->texte(l.ligne, 3);
  l.localisation2 = grille_->texte(l.ligne, 4);
  return l;
}

void Mouvements::reecrireLigneLot(int numero, const EnrLot& lot) { reecrireLigne(*grille_, numero, cellulesLot(numero, lot)); }

void Mouvements::doubleClic() {
  const int ligne = grille_->ligneSel();
  grille_->setLigne(ligne);
  grille_->setColonne(0);
  const long n = entierEnTete(grille_->texte(ligne, 0).toStdString());
  lotChoisi_ = n >= 1 && n <= kNumeroMax ? static_cast<int>(n) : 0;
  cleChoisie_ = grille_->texte(ligne, 1);
  partage::NumLotCourant = static_cast<std::int16_t>(lotChoisi_);
  actualiserMenus();
  grille_->ouvrirMenu(menuFlot_);
}

void Mouvements::AfficherSuiviLot() {
  auto* histo = qobject_cast<HistoriqueMouvements*>(ui::afficher(QStringLiteral("Mouvements_Lots_Histo")));
  if (!histo) return;
  std::string legende;
  auto lignes = lignesHistoriqueLot(cleChoisie_.toStdString(), legende);
  histo->remplir(std::move(lignes), legende);
}

void Mouvements::AfficherSuiviTroupeau() {
  auto* histo = qobject_cast<HistoriqueMouvements*>(ui::afficher(QStringLiteral("Mouvements_Troupeau_Histo")));
  if (histo) histo->remplir(lignesHistoriqueTroupeau(), {});
}

void Mouvements::DeplacerLot() {
  // A row that names no lot (the empty row, a lot deleted since) opens no sheet.
  if (!lireLot(lotChoisi_)) return;
  partage::NumLotCourant = static_cast<std::int16_t>(lotChoisi_);
  ui::OuvrirFenetre(QStringLiteral("Mouvements_Lots"));
}

void Mouvements::ListeAnimauxLot() {
  if (partage::Lot0Ouvert != 0 && partage::LotOuvert != 0) {
    ui::erreur(this, kMessageDeuxListes);
    return;
  }
  ui::OuvrirFenetre(partage::Lot0Ouvert == 0 ? QStringLiteral("Mouvements_Lot0") : QStringLiteral("Mouvements_Lot"));
}

void Mouvements::ListeTroupeau() { ui::afficher(QStringLiteral("Mouvements_Troupeau")); }

void Mouvements::Affichage() {
  ui::decharger(QStringLiteral("Ident_Entrées_Cons"));
  ui::OuvrirFenetre(QStringLiteral("Mouvements_Paramètres"));
}

}  // namespace korvel::mouvements
