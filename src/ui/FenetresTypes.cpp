#include "FenetresTypes.h"
#include "FenetreModule.h"

#include <QLineEdit>
#include <QStyle>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "AjustementFenetre.h"
#include "Partage.h"
#include "NomsFenetres.h"

namespace korvel::ui {
namespace {

const char* const kProprieteCible = "korvelCible";

ElementMenuGeneral module(const char* nom, const QString& legende, const char* cible) {
  ElementMenuGeneral e;
  e.genre = ElementMenuGeneral::Genre::Module;
  e.nom = QString::fromLatin1(nom);
  e.legende = legende;
  e.cible = QString::fromUtf8(cible);
  return e;
}

ElementMenuGeneral repro(const char* nom, const QString& legende, VueRepro vue) {
  ElementMenuGeneral e;
  e.genre = ElementMenuGeneral::Genre::Repro;
  e.nom = QString::fromLatin1(nom);
  e.legende = legende;
  e.vue = vue;
  e.cible = cibleVueRepro(vue);
  return e;
}

ElementMenuGeneral simple(ElementMenuGeneral::Genre genre, const char* nom, const QString& legende) {
  ElementMenuGeneral e;
  e.genre = genre;
  e.nom = QString::fromLatin1(nom);
  e.legende = legende;
  return e;
}

bool contientVueRepro(const std::vector<ElementMenuGeneral>& elements) {
  for (const auto& e : elements)
    if (e.genre == ElementMenuGeneral::Genre::Repro) return true;
  return false;
}

void remplir(QMenu* menu, QWidget* fenetre, const std::vector<ElementMenuGeneral>& elements) {
  using Genre = ElementMenuGeneral::Genre;
  for (const ElementMenuGeneral& e : elements) {
    switch (e.genre) {
      case Genre::SousMenu: {
        auto* sous = new QMenu(e.legende, menu);
        sous->setObjectName(e.nom);
        sous->menuAction()->setObjectName(e.nom);
        menu->addMenu(sous);
        if (contientVueRepro(e.elements)) {
          QObject::connect(sous, &QMenu::aboutToShow, sous, [] { ReinitialiserVueRepro(); });
          QObject::connect(sous->menuAction(), &QAction::triggered, sous, [] { ReinitialiserVueRepro(); });
        }
        remplir(sous, fenetre, e.elements);
        break;
      }
      case Genre::Separateur: {
        QAction* s = menu->addSeparator();
        s->setObjectName(e.nom);
        break;
      }
      case Genre::Module: {
        QAction* a = menu->addAction(e.legende);
        a->setObjectName(e.nom);
        a->setProperty(kProprieteCible, e.cible);
        const QString cible = e.cible;
        QObject::connect(a, &QAction::triggered, fenetre, [fenetre, cible] { NaviguerVersModule(fenetre, cible); });
        break;
      }
      case Genre::Repro: {
        QAction* a = menu->addAction(e.legende);
        a->setObjectName(e.nom);
        a->setProperty(kProprieteCible, cibleVueRepro(e.vue));
        const VueRepro vue = e.vue;
        QObject::connect(a, &QAction::triggered, fenetre, [fenetre, vue] { NaviguerVersRepro(fenetre, vue); });
        break;
      }
      case Genre::Fermer: {
        QAction* a = menu->addAction(e.legende);
        a->setObjectName(e.nom);
        QObject::connect(a, &QAction::triggered, fenetre, [fenetre] { FermerFenetre(fenetre); });
        break;
      }
    }
  }
}

}  // namespace

int twipsEnPixels(int twips) { return twips / 15; }

void placerControle(QWidget* controle, int gauche, int haut, int largeur, int hauteur) {
  if (!controle) return;
  // A label of the design draws its text at the top of its room, clear of the row below.
  if (auto* l = qobject_cast<QLabel*>(controle); l && l->alignment() == (Qt::AlignLeft | Qt::AlignVCenter))
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  controle->setGeometry(twipsEnPixels(gauche), twipsEnPixels(haut), twipsEnPixels(largeur), twipsEnPixels(hauteur));
}

void MettreAuPremierPlan(QWidget* fenetre, int gauche, int haut, int largeur, int hauteur, bool premierPlan) {
  if (!fenetre) return;
  if (premierPlan && !(fenetre->windowFlags() & Qt::WindowStaysOnTopHint)) {
    const bool visible = fenetre->isVisible();
    fenetre->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (visible) fenetre->show();
  }
  fenetre->move(twipsEnPixels(gauche), twipsEnPixels(haut));
  fenetre->resize(twipsEnPixels(largeur), twipsEnPixels(hauteur));
  placerDansEcran(fenetre);
}

int largeurBoiteTexte(const QLineEdit* boite, const QString& texte) {
  if (!boite) return 0;
  const QMargins marges = boite->textMargins();
  const int cadre = boite->hasFrame() ? boite->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, boite) : 0;
  // The box keeps 2 pixels on each side of its text, and one for the cursor.
  return boite->fontMetrics().horizontalAdvance(texte) + marges.left() + marges.right() + 2 * cadre + 5;
}

void colorer(QWidget* w, const QColor& fond, const QColor& texte) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, fond);
  p.setColor(QPalette::WindowText, texte);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void colorerFond(QWidget* w, const QColor& fond) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, fond);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QLabel* etiquetteGrasse(QWidget* parent, const QString& nom, const QString& texte, const QColor& fond,
                        const QColor& encre) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  colorer(l, fond, encre);
  return l;
}

Sablier::Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
Sablier::~Sablier() { QApplication::restoreOverrideCursor(); }

int largeurLegende(const QWidget* controle, const QString& legende) {
  if (!controle) return 0;
  const int texte = controle->fontMetrics().horizontalAdvance(legende);
  if (qobject_cast<const QAbstractButton*>(controle)) return texte + 12;
  if (const auto* l = qobject_cast<const QLabel*>(controle)) return texte + 2 * l->margin() + 2 * l->frameWidth() + 2;
  return texte + 4;
}

void placerSelonLegende(QWidget* controle, int gauche, int haut, int largeur, int hauteur, const QString& legende) {
  placerControle(controle, gauche, haut, largeur, hauteur);
  if (controle && !legende.isEmpty())
    controle->resize(std::max(controle->width(), largeurLegende(controle, legende)), controle->height());
}

QString nomFenetre(const QWidget* fenetre) {
  if (!fenetre) return {};
  for (const QString& nom : fenetresChargees())
    if (ui::fenetre(nom) == fenetre) return nom;
  return {};
}

QWidget* OuvrirFenetre(const QString& nom) { return afficher(nom); }

void FermerFenetresOuvertes(const QString& sauf) {
  // A few rounds at most: a closing may load a window again (an editor bringing back others).
  for (int tour = 0; tour < 8; ++tour) {
    QStringList modules, autres;
    for (const QString& nom : fenetresChargees()) {
      if (nom == sauf) continue;
      (dynamic_cast<FenetreModule*>(fenetre(nom)) ? modules : autres) << nom;
    }
    if (modules.isEmpty() && autres.isEmpty()) return;
    dechargerListe(modules);
    dechargerListe(autres);
  }
}

void FermerFenetre(QWidget* fenetre) {
  if (!fenetre) return;
  const QString nom = nomFenetre(fenetre);
  if (nom.isEmpty())
    fenetre->hide();
  else
    decharger(nom);
}

void FermerFenetresFilles(const QStringList& noms) { dechargerListe(noms); }

void OuvrirFenetresFilles(const QStringList& noms) {
  for (const QString& nom : noms) afficher(nom);
}

bool NaviguerVersModule(QWidget* courante, const QString& cible) {
  if (!afficher(cible)) return false;
  if (courante) FermerFenetre(courante);
  return true;
}

QString cibleVueRepro(VueRepro vue) {
  return vue == VueRepro::SevragesAgneaux ? QString(ui::noms::kReproSevrage) : QString(ui::noms::kRepro);
}

bool NaviguerVersRepro(QWidget* courante, VueRepro vue) {
  switch (vue) {
    case VueRepro::Generale: break;
    case VueRepro::Agnelages: partage::VueAgnelagesPrevus = 1; break;
    case VueRepro::SevragesBrebis: partage::VueSevragesPrevus = 1; break;
    case VueRepro::SevragesAgneaux: partage::VueSevragesPrevus = 2; break;
  }
  return NaviguerVersModule(courante, cibleVueRepro(vue));
}

void ReinitialiserVueRepro() {
  partage::VueAgnelagesPrevus = 0;
  partage::VueSevragesPrevus = 0;
}

std::vector<ElementMenuGeneral> menuGeneralLaitAvantCroissance() {
  auto elements = menuGeneralStandard();
  renommerElement(elements, QStringLiteral("MenuLait"), QStringLiteral("Production laitière"));
  deplacerElement(elements, QStringLiteral("MenuLait"), QStringLiteral("MenuViande"));
  return elements;
}

std::vector<ElementMenuGeneral> menuGeneralStandard() {
  using Genre = ElementMenuGeneral::Genre;
  ElementMenuGeneral propositions = simple(Genre::SousMenu, "MenuPropos", QStringLiteral("Propositions"));
  propositions.elements = {
      module("MenuProposExploitation", QStringLiteral("Exploitation"), ui::noms::kPropExpl),
      module("MenuProposAdresses", QStringLiteral("Carnet d'adresses"), ui::noms::kPropTiers),
      module("MenuProposAnimaux", QStringLiteral("Animaux"), ui::noms::kPropAnim),
      module("MenuProposSanitaire", QStringLiteral("Sanitaire"), ui::noms::kPropSanit),
  };
  ElementMenuGeneral reproduction = simple(Genre::SousMenu, "MenuRepro", QStringLiteral("Repro"));
  reproduction.elements = {
      module("MenuReproGeneral", QStringLiteral("Général"), ui::noms::kRepro),
      repro("MenuReproAgnelages", QStringLiteral("Agnelages prévus"), VueRepro::Agnelages),
      repro("MenuReproSevragesBrebis", QStringLiteral("Sevrages prévus / Brebis"), VueRepro::SevragesBrebis),
      repro("MenuReproSevragesAgneaux", QStringLiteral("Sevrages prévus / Agneaux"), VueRepro::SevragesAgneaux),
  };
  return {
      propositions,
      module("MenuIdentification", QStringLiteral("Identification"), ui::noms::kIdentification),
      module("MenuMouvements", QStringLiteral("Mouvements"), ui::noms::kMouvements),
      reproduction,
      module("MenuSanitaire", QStringLiteral("Sanitaire"), ui::noms::kSanitaire),
      module("MenuViande", QStringLiteral("Croissance - Engraissement"), ui::noms::kViande),
      module("MenuLait", QStringLiteral("Production Lait"), ui::noms::kLait),
      simple(Genre::Separateur, "MenuSepar", QStringLiteral("-")),
      simple(Genre::Fermer, "MenuFermer", QStringLiteral("Fermer")),
  };
}

bool retirerElement(std::vector<ElementMenuGeneral>& elements, const QString& nom) {
  for (auto it = elements.begin(); it != elements.end(); ++it) {
    if (it->nom == nom) {
      elements.erase(it);
      return true;
    }
    if (retirerElement(it->elements, nom)) return true;
  }
  return false;
}

bool renommerElement(std::vector<ElementMenuGeneral>& elements, const QString& nom, const QString& legende) {
  for (auto& e : elements) {
    if (e.nom == nom) {
      e.legende = legende;
      return true;
    }
    if (renommerElement(e.elements, nom, legende)) return true;
  }
  return false;
}

bool deplacerElement(std::vector<ElementMenuGeneral>& elements, const QString& nom, const QString& avant) {
  const auto trouver = [&](const QString& n) {
    return std::find_if(elements.begin(), elements.end(), [&](const ElementMenuGeneral& e) { return e.nom == n; });
  };
  if (trouver(nom) == elements.end() || trouver(avant) == elements.end()) {
    for (auto& e : elements)
      if (deplacerElement(e.elements, nom, avant)) return true;
    return false;
  }
  ElementMenuGeneral deplace = *trouver(nom);
  elements.erase(trouver(nom));
  elements.insert(trouver(avant), std::move(deplace));
  return true;
}

QMenu* construireMenuGeneral(QMenuBar* barre, QWidget* fenetre, const std::vector<ElementMenuGeneral>& elements) {
  auto* menu = new QMenu(QStringLiteral("MENU GENERAL"), barre);
  menu->setObjectName(QStringLiteral("MenuGen"));
  menu->menuAction()->setObjectName(QStringLiteral("MenuGen"));
  remplir(menu, fenetre, elements);
  const QList<QAction*> existantes = barre->actions();
  if (existantes.isEmpty())
    barre->addMenu(menu);
  else
    barre->insertMenu(existantes.first(), menu);
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { actualiserMenuGeneral(menu); });
  actualiserMenuGeneral(menu);
  return menu;
}

void actualiserMenuGeneral(QMenu* menu) {
  if (!menu) return;
  for (QAction* a : menu->findChildren<QAction*>()) {
    const QString cible = a->property(kProprieteCible).toString();
    if (!cible.isEmpty()) a->setEnabled(estDisponible(cible));
  }
}

// ---------------------------------------------------------------------------------------------

Feuille::Feuille(QWidget* parent, bool premierPlan) : QWidget(parent), premierPlan_(premierPlan) {
  // A caption and a close box; no minimize or maximize button.
  setWindowFlags((premierPlan_ ? Qt::Tool | Qt::WindowStaysOnTopHint : Qt::Window) | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void Feuille::MettreAuPremierPlan(int gauche, int haut, int largeur, int hauteur) {
  ui::MettreAuPremierPlan(this, gauche, haut, largeur, hauteur, premierPlan_);
}

void Feuille::closeEvent(QCloseEvent* e) {
  e->accept();
  FermerFenetre(this);
}

void Feuille::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    e->accept();
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

QString nomIndice(const char* nom, int k) { return QStringLiteral("%1_%2").arg(QLatin1String(nom)).arg(k); }

void sansReduireNiAgrandir(QWidget* fenetre) {
  fenetre->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  fenetre->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

void colorerChamp(QWidget* boite, const QColor& fond) {
  QPalette p = boite->palette();
  p.setColor(QPalette::Base, fond);
  boite->setPalette(p);
}

QFont policeCadre(const QFont& base) {
  QFont f = base;
  f.setPointSizeF(9.75);
  f.setBold(true);
  f.setItalic(true);
  return f;
}

void grossirPlus(QWidget* bouton) {
  QFont f = bouton->font();
  f.setBold(true);
  f.setPointSize(12);
  bouton->setFont(f);
}

QAction* ajouterElement(QWidget* menu, const char* nom, const QString& legende) {
  QAction* a = menu->addAction(legende);
  a->setObjectName(QString::fromUtf8(nom));
  return a;
}

}  // namespace korvel::ui
