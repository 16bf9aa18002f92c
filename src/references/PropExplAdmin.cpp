#include "PropExplAdmin.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <algorithm>

#include "Champs.h"
#include "Chemins.h"
#include "Conversions.h"
#include "EditeurPropositions.h"
#include "Fichiers.h"
#include "Messages.h"
#include "Parametres.h"
#include "Partage.h"
#include "PropExplStyle.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::references {
namespace {

// One box of the sheet with its label: places in twips as designed.
struct BoiteExplAdmin {
  int etiquette;        // index of the label PropTiersLabel1
  const char* legende;  // its caption
  int gauche, haut, largeur;
  int longueur;  // longest typed entry
  bool chiffres;
};

// Boxes `Text` 0 to 16, in file order.
constexpr std::array<BoiteExplAdmin, kBoitesExplAdmin> kBoitesExpl = {{
    {0, " Intitulé", 1320, 360, 3800, 40, false},
    {1, " N° exploitation", 6840, 360, 1005, 10, false},
    {2, " Responsable", 9360, 360, 3800, 40, false},
    {3, " Adresse", 1320, 840, 3800, 40, false},
    {4, " Code postal", 6840, 840, 615, 5, true},
    {5, " Ville", 9360, 840, 3800, 40, false},
    {6, " Tél 1", 840, 1320, 1215, 15, true},
    {7, " Tél 2", 3360, 1320, 1215, 15, true},
    {11, " Mobile", 6120, 1320, 1215, 15, true},
    {8, " Fax", 8040, 1320, 1215, 15, true},
    {9, " Courriel", 960, 1800, 3600, 30, false},
    {13, " Indicatif EDE", 6120, 1800, 1215, 15, false},
    {12, " TVA", 8040, 1800, 1215, 15, true},
    {15, " Note 1", 960, 2280, 3600, 40, false},
    {14, " Note 2", 5520, 2280, 3600, 40, false},
    {16, " Note 3", 960, 2760, 3600, 40, false},
    {17, " Note 4", 5520, 2760, 3600, 40, false},
}};
constexpr int kEtiquetteObs = 10;
constexpr int kHautObs = 3240;
constexpr int kHauteurBoiteExpl = 285;

constexpr int px(int twips) { return twips / 15; }

// The note's text with its line breaks as blanks.
QString obsSurUneLigne(QString t) {
  for (QChar& c : t)
    if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u' ';
  return t;
}

// A double quote would end its value early in the farm file: the key is dropped where it is typed.
void refuserGuillemets(QWidget* boite) {
  ui::equiper(boite)->surCaractere([](int& c) {
    if (c == '"') c = 0;
  });
}

}  // namespace

QString legendeBoiteExplAdmin(int boite) {
  if (boite < 0 || boite >= kBoitesExplAdmin) return QStringLiteral("Obs");
  return QString::fromUtf8(kBoitesExpl[static_cast<std::size_t>(boite)].legende).trimmed();
}

bool boiteChiffresExplAdmin(int boite) {
  return boite >= 0 && boite < kBoitesExplAdmin && kBoitesExpl[static_cast<std::size_t>(boite)].chiffres;
}

std::string obsAStocker(const QString& textePlain) { return obsSurUneLigne(textePlain).toStdString(); }

PropExplAdmin::PropExplAdmin(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kPropExplAdmin);
  setWindowTitle(kTitreExplAdmin);
  construire();
}

void PropExplAdmin::construire() {
  auto* cadre = new QGroupBox(QStringLiteral("Exploitation"), this);
  cadre->setObjectName(QStringLiteral("Frame1"));
  peindreCadreExpl(cadre, kOrangeCadre, kRougeTitre);
  const QFont police = policeExpl(cadre);

  // The labels and boxes, row by row and left to right. A caption wider than its designed place
  // pushes its box, and the rest of the row, to the right: no caption is ever cut.
  std::array<int, kBoitesExplAdmin> ordre{};
  for (int k = 0; k < kBoitesExplAdmin; ++k) ordre[static_cast<std::size_t>(k)] = k;
  std::stable_sort(ordre.begin(), ordre.end(), [](int a, int b) {
    const auto &x = kBoitesExpl[static_cast<std::size_t>(a)], &y = kBoitesExpl[static_cast<std::size_t>(b)];
    return x.haut != y.haut ? x.haut < y.haut : x.gauche < y.gauche;
  });
  const auto etiquette = [&](int indice, const char* legende) {
    auto* l = new QLabel(QString::fromUtf8(legende), cadre);
    l->setObjectName(ui::nomIndice("PropTiersLabel1", indice));
    peindreEtiquetteExpl(l);
    return l;
  };
  // Places a label at `x` (pixels) and returns the left edge of its box.
  const auto placerEtiquette = [&](QLabel* l, int x, int haut, int gaucheBoite) {
    const int largeur = std::max(px(gaucheBoite) - 3 - x, ui::largeurLegende(l, l->text()));
    l->setGeometry(x, px(haut), largeur, px(kHauteurBoiteExpl));
    return std::max(px(gaucheBoite), x + largeur + 3);
  };
  int x = px(120), hautCourant = -1, droiteBas = 0, droiteHaut = 0;
  for (const int k : ordre) {
    const BoiteExplAdmin& b = kBoitesExpl[static_cast<std::size_t>(k)];
    if (b.haut != hautCourant) {
      hautCourant = b.haut;
      x = px(120);
    }
    QLabel* l = etiquette(b.etiquette, b.legende);
    const int gauche = placerEtiquette(l, x, b.haut, b.gauche);
    auto* boite = new QLineEdit(cadre);
    boite->setObjectName(ui::nomIndice("Text", k));
    boite->setFont(police);
    boite->setMaxLength(b.longueur);
    boite->setGeometry(gauche, px(b.haut), px(b.largeur), px(kHauteurBoiteExpl));
    if (k == ExplAdmin::CodePostal) boite->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (k == ExplAdmin::IndicatifEDE) {
      // The form lamb numbers are built on, shown while the box is empty.
      boite->setPlaceholderText(QString::fromUtf8(kFormeIndicatifEDE));
      boite->setToolTip(QStringLiteral("Forme attendue : ??_###_### (par exemple FR_123_456), pour numéroter les agneaux"));
    }
    if (b.chiffres)
      ui::installerChampAdresse(boite);
    else
      ui::installerChampTexte(boite);
    refuserGuillemets(boite);
    boites_[static_cast<std::size_t>(k)] = boite;
    x = gauche + px(b.largeur) + 7;
    (b.haut < 1320 ? droiteHaut : droiteBas) = std::max(b.haut < 1320 ? droiteHaut : droiteBas, x);
  }

  QLabel* lObs = etiquette(kEtiquetteObs, " Obs");
  const int gaucheObs = placerEtiquette(lObs, px(120), kHautObs, 960);
  obs_ = new QTextEdit(cadre);
  obs_->setObjectName(QStringLiteral("RichText"));
  obs_->setFont(police);
  obs_->setAcceptRichText(false);
  obs_->setTabChangesFocus(true);
  obs_->setGeometry(gaucheObs, px(kHautObs), px(8175), px(1455));
  refuserGuillemets(obs_);
  // At most 200 characters are typed; a longer note read from the file stays whole.
  connect(obs_, &QTextEdit::textChanged, this, [this] {
    const int limite = std::max(kLongueurObsExplAdmin, obs_->property("korvelLongueurLue").toInt());
    const QString t = obs_->toPlainText();
    if (t.size() <= limite) return;
    const QSignalBlocker bloque(obs_);
    obs_->setPlainText(t.left(limite));
    obs_->moveCursor(QTextCursor::End);
  });
  droiteBas = std::max(droiteBas, obs_->geometry().right() + 7);

  // Along the bottom: "Plan", its indicator, "Enregistrer".
  plan_ = new QPushButton(QStringLiteral("Plan"), cadre);
  plan_->setObjectName(QStringLiteral("Command2"));
  plan_->setFont(police);
  plan_->setGeometry(px(4200), px(4800), std::max(px(615), ui::largeurLegende(plan_, plan_->text())), px(375));
  labelPlan_ = new QLabel(cadre);
  labelPlan_->setObjectName(QStringLiteral("LabelPlan"));
  labelPlan_->setAutoFillBackground(true);
  labelPlan_->setGeometry(std::max(px(4920), plan_->geometry().right() + 6), px(4860), px(150), px(255));
  enregistrer_ = new QPushButton(QStringLiteral("Enregistrer"), cadre);
  enregistrer_->setObjectName(QStringLiteral("Command0"));
  enregistrer_->setFont(police);
  enregistrer_->setGeometry(std::max(px(7800), labelPlan_->geometry().right() + 20), px(4800),
                            std::max(px(1215), ui::largeurLegende(enregistrer_, enregistrer_->text())), px(375));
  // "Plan" does nothing.
  connect(enregistrer_, &QPushButton::clicked, this, [this] { Enregistrer(); });

  // The workers.
  auto* cadre2 = new QGroupBox(QStringLiteral("Intervenants"), cadre);
  cadre2->setObjectName(QStringLiteral("Frame2"));
  peindreCadreExpl(cadre2, kOrangeCadre, kBleuTitre);
  const int gaucheCadre2 = std::max(px(9360), droiteBas);
  cadre2->setGeometry(gaucheCadre2, px(1320), px(3855), px(3855));
  std::tie(liste_, text1_) = listeEtSaisieExpl(cadre2, police, 480, QStringLiteral(" Nom"));
  ok_ = new QPushButton(QStringLiteral("OK"), cadre2);
  ok_->setObjectName(QStringLiteral("Command1"));
  ok_->setFont(police);
  ok_->setGeometry(px(3000), px(3240), std::max(px(375), ui::largeurLegende(ok_, ok_->text())), px(375));
  // Enter in the name box brings the focus here; Enter then presses "OK" as Space does.
  ok_->setAutoDefault(true);
  // "OK" adds or changes a worker; it never closes the sheet (no own name).
  editeur_ = new ui::EditeurPropositions(liste_, text1_);
  connect(ok_, &QPushButton::clicked, editeur_, [this] { editeur_->Enregistrer(); });

  const int largeur = std::max({px(13815), droiteHaut + 8, cadre2->geometry().right() + 8});
  const int hauteur = px(5430);
  cadre->setGeometry(0, 0, largeur, hauteur);
  setProperty("korvelLargeurTwips", largeur * 15);

  // Focus order: the boxes, the note, "Enregistrer", "Plan"; then the workers' box, "OK", the list.
  QWidget* precedent = boites_[0];
  const auto suivant = [&](QWidget* w) {
    setTabOrder(precedent, w);
    precedent = w;
  };
  for (int k = 1; k < kBoitesExplAdmin; ++k) suivant(boites_[static_cast<std::size_t>(k)]);
  suivant(obs_);
  suivant(enregistrer_);
  suivant(plan_);
  suivant(text1_);
  suivant(ok_);
  suivant(liste_);
}

void PropExplAdmin::chargement() {
  MettreAuPremierPlan(45, 1035, property("korvelLargeurTwips").toInt(), 5430);
  setWindowTitle(kTitreExplAdmin + partage::SuffixeTitre);
  const ExplAdmin e = lireExplAdmin();
  for (int k = 0; k < kBoitesExplAdmin; ++k)
    ui::afficherTexteEntier(boites_[static_cast<std::size_t>(k)], q(e.valeurs[static_cast<std::size_t>(k)]),
                            kBoitesExpl[static_cast<std::size_t>(k)].longueur);
  const QString obs = q(e[ExplAdmin::Obs]);
  obs_->setProperty("korvelLongueurLue", static_cast<int>(obs.size()));
  obs_->setPlainText(obs);
  planReference_ = e[ExplAdmin::Plan];
  QPalette p = labelPlan_->palette();
  p.setColor(QPalette::Window, rogner(planReference_).empty() ? QColor(255, 255, 255) : QColor(255, 0, 0));
  labelPlan_->setPalette(p);
  editeur_->ChargerListeCodifiee(chemins::ExplInter);
}

ExplAdmin PropExplAdmin::valeursSaisies() const {
  ExplAdmin e;
  for (int k = 0; k < kBoitesExplAdmin; ++k)
    e.valeurs[static_cast<std::size_t>(k)] = boites_[static_cast<std::size_t>(k)]->text().toStdString();
  e[ExplAdmin::Obs] = obsAStocker(obs_->toPlainText());
  e[ExplAdmin::Plan] = planReference_;
  return e;
}

bool PropExplAdmin::Enregistrer() {
  ExplAdmin e = valeursSaisies();
  // Every save empties the plan reference.
  e[ExplAdmin::Plan].clear();
  // A pasted double quote or line break could not be read back: nothing is written.
  for (int k = 0; k <= kBoitesExplAdmin; ++k) {
    if (texteParametreEcrivable(e.valeurs[static_cast<std::size_t>(k)])) continue;
    ui::bip();
    QWidget* fautive = k < kBoitesExplAdmin ? static_cast<QWidget*>(boites_[static_cast<std::size_t>(k)]) : obs_;
    ui::refuser(fautive,
                legendeBoiteExplAdmin(k) +
                    QStringLiteral(" - Ce texte contient un guillemet (\") ou un retour à la ligne : il ne peut pas "
                                   "être enregistré."),
                QStringLiteral("Enregistrement"));
    return false;
  }
  // Lambs are numbered on the EDE indicator: one typed in another form is kept, and the breeder
  // is told the form it needs.
  if (const std::string& indicatif = e[ExplAdmin::IndicatifEDE];
      !rogner(indicatif).empty() && !indicatifEdeConforme(indicatif))
    ui::messages().afficher(this, {kIndicatifEdeHorsForme.arg(q(indicatif)), QStringLiteral("Enregistrement"),
                                   ui::Icone::Exclamation});
  if (const Resultat r = ecrireExplAdmin(e); !r) {
    ui::erreur(this, q(r.message));
    return false;
  }
  planReference_.clear();
  if (const Resultat r = editeur_->EcrireListeCodifiee(chemins::ExplInter, kListeLibelles); !r) {
    ui::erreur(this, q(r.message) + QStringLiteral("\rLa fiche d'exploitation (") + q(nomAffiche(chemins::ExplAdmin)) +
                         QStringLiteral(") a été enregistrée ; la liste des intervenants ne l'a pas été."));
    return false;
  }
  ui::FermerFenetre(this);
  return true;
}

}  // namespace korvel::references
