#include "Impression.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "Exploitation.h"
#include "Grille.h"
#include "Parametres.h"
#include "Partage.h"
#include "Polices.h"
#include "Texte.h"

namespace korvel::ui {
namespace {

// The observer of the printed texts (tests only).
ObservateurImpression& observateur() {
  static ObservateurImpression o;
  return o;
}


class DialogueImpression : public ServiceImpression {
 public:
  std::unique_ptr<QPrinter> demanderImprimante(QWidget* parent) override {
    auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    imprimante->setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialogue(imprimante.get(), parent);
    if (dialogue.exec() != QDialog::Accepted) return nullptr;
    return imprimante;
  }
};

std::unique_ptr<ServiceImpression>& serviceImpressionCourant() {
  static std::unique_ptr<ServiceImpression> s = std::make_unique<DialogueImpression>();
  return s;
}

}  // namespace

ServiceImpression& impression() { return *serviceImpressionCourant(); }

std::unique_ptr<ServiceImpression> installerServiceImpression(std::unique_ptr<ServiceImpression> service) {
  std::unique_ptr<ServiceImpression> ancien = std::move(serviceImpressionCourant());
  serviceImpressionCourant() = service ? std::move(service) : std::make_unique<DialogueImpression>();
  return ancien;
}

std::unique_ptr<QPrinter> ImpressionVersPdf::demanderImprimante(QWidget*) {
  ++demandes_;
  auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
  imprimante->setOutputFormat(QPrinter::PdfFormat);
  imprimante->setOutputFileName(fichier_);
  imprimante->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
  return imprimante;
}

std::unique_ptr<QPrinter> ImpressionAnnulee::demanderImprimante(QWidget*) {
  ++demandes_;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Progress of a long print

namespace {

SuiviAvancement& suiviAvancement() {
  static SuiviAvancement s;
  return s;
}

qint64 millisecondes() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SuiviAvancement installerSuiviAvancement(SuiviAvancement suivi) {
  SuiviAvancement ancien = std::move(suiviAvancement());
  suiviAvancement() = std::move(suivi);
  return ancien;
}

AvancementImpression::AvancementImpression(QWidget* parent, const QString& titre, const QString& texte, int total)
    : dialogue_(std::make_unique<QProgressDialog>(texte, QStringLiteral("Annuler"), 0, std::max(total, 1), parent)) {
  dialogue_->setWindowTitle(titre);
  dialogue_->setWindowModality(Qt::WindowModal);
  dialogue_->setMinimumDuration(500);
  dialogue_->setAutoClose(false);
  dialogue_->setAutoReset(false);
  dialogue_->setValue(0);
  QObject::connect(dialogue_.get(), &QProgressDialog::canceled, [this] { annule_ = true; });
}

AvancementImpression::~AvancementImpression() = default;

bool AvancementImpression::avancer(int fait) {
  if (annule_) return false;
  const qint64 maintenant = millisecondes();
  // The dialog's value (which, the dialog being modal, also takes in the user's clicks) at most
  // every 50 ms: at every item it would cost more than the item.
  if (dernierPoint_ < 0 || maintenant - dernierPoint_ >= 50) {
    dernierPoint_ = maintenant;
    dialogue_->setValue(std::clamp(fait, 0, dialogue_->maximum()));
  }
  if (suiviAvancement()) suiviAvancement()(*dialogue_, fait);
  if (dialogue_->wasCanceled()) annule_ = true;
  return !annule_;
}

// ---------------------------------------------------------------------------------------------
// Layout

ObservateurImpression installerObservateurImpression(ObservateurImpression o) {
  ObservateurImpression ancien = std::move(observateur());
  observateur() = std::move(o);
  return ancien;
}

long long arrondiPair(long long numerateur, long long denominateur) {
  long long q = numerateur / denominateur, r = numerateur % denominateur;
  if (r < 0) {  // floor division
    --q;
    r += denominateur;
  }
  const long long double_r = 2 * r;
  if (double_r > denominateur || (double_r == denominateur && q % 2 != 0)) ++q;
  return q;
}

BordsColonnes calculerBords(const std::vector<int>& largeurs, int largeurGrille, int largeurPage, bool derniereAuBord,
                            bool colonne0Recule) {
  BordsColonnes b;
  const long long W = largeurPage - 2 * kMarge;
  long long grille = largeurGrille;
  if (grille <= 0) {
    grille = 0;
    for (int l : largeurs) grille += std::max(0, l);
  }
  b.x.reserve(largeurs.size() + 1);
  b.x.push_back(kMarge);
  for (int l : largeurs) {
    const long long part = grille > 0 ? arrondiPair(100LL * std::max(0, l), grille) : 0;
    const long long suivant = b.x.back() - 100 + arrondiPair(W * part, 100);
    const bool bare = colonne0Recule && b.x.size() == 1;
    b.x.push_back(static_cast<int>(bare ? suivant : std::max<long long>(b.x.back(), suivant)));
  }
  b.bordDroit = static_cast<int>(W + kMarge);
  if (derniereAuBord) b.x.back() = b.bordDroit;
  return b;
}

int caracteresImprimables(int largeurTwips, int dixiemes) {
  // width / 100 x 1.2 = width x 12 / 1000, whole part, in whole numbers so that no product falls
  // just short of a whole number.
  return largeurTwips <= 0 || dixiemes <= 0 ? 0
                                            : static_cast<int>(static_cast<long long>(largeurTwips) * dixiemes / 1000);
}

QString texteImprime(const QString& texte, int largeurTwips, bool couper) {
  return couper ? texte.left(caracteresImprimables(largeurTwips)) : texte;
}

QString ligneExploitation(const std::vector<std::string>& valeurs) {
  return QString::fromStdString(korvel::ligneExploitation(ExplAdmin::depuis(valeurs)));
}

QString titreDuJour(const QString& titre, const QString& date) {
  if (date.isEmpty()) return titre;
  if (titre.isEmpty() || titre.endsWith(' ')) return titre + date;
  return titre + ' ' + date;
}

void remplirGrilleImpression(Grille& impression, const Grille& source, const std::vector<ColonneImprimee>& colonnes,
                             int dixiemes) {
  SansRedessin bloc(impression);
  impression.setColonnes(static_cast<int>(colonnes.size()));
  impression.vider();
  impression.setLignes(std::max(2, source.lignes()));
  for (int c = 0; c < static_cast<int>(colonnes.size()); ++c) {
    const ColonneImprimee& col = colonnes[static_cast<std::size_t>(c)];
    impression.setLargeurColonne(c, col.largeur);
    impression.setTexte(0, c, col.titre);
    const int limite = caracteresImprimables(col.largeur, dixiemes);
    for (int r = 1; r < source.lignes(); ++r) {
      const QString t = source.texte(r, col.source);
      impression.setTexte(r, c, col.couper ? t.left(limite) : t);
    }
  }
}

VueImprimee::VueImprimee(const Grille& source, std::vector<ColonneImprimee> colonnes, int dixiemes)
    : source_(source), colonnes_(std::move(colonnes)), dixiemes_(dixiemes) {}

int VueImprimee::lignes() const { return std::max(2, source_.lignes()); }

QString VueImprimee::texte(int ligne, int colonne) const {
  if (colonne < 0 || colonne >= colonnes() || ligne < 0) return {};
  const ColonneImprimee& col = colonnes_[static_cast<std::size_t>(colonne)];
  if (ligne == 0) return col.titre;
  if (ligne >= source_.lignes()) return {};
  const QString t = source_.texte(ligne, col.source);
  return col.couper ? t.left(caracteresImprimables(col.largeur, dixiemes_)) : t;
}

namespace {

// What a print reads: its rows (titles in row 0), the texts of its cells and the widths of its
// columns on screen in twips. A grid, or chosen columns of a grid.
struct Tableau {
  int lignes = 0;
  std::vector<int> largeursEcran;
  std::function<QString(int ligne, int colonne)> texte;
  const QWidget* fenetre = nullptr;
};

Tableau tableauDe(const Grille& grille) {
  Tableau t;
  t.lignes = grille.lignes();
  for (int c = 0; c < grille.colonnes(); ++c) t.largeursEcran.push_back(grille.largeurColonne(c));
  t.texte = [&grille](int r, int c) { return grille.texte(r, c); };
  t.fenetre = grille.window();
  return t;
}

// The widths the columns are placed by: the options' own, or those on screen.
std::vector<int> largeursPlacees(const std::vector<int>& ecran, const OptionsImpression& o) {
  std::vector<int> l;
  const auto colonnes = static_cast<std::ptrdiff_t>(ecran.size());
  if (!o.largeurs.empty()) {
    l.assign(o.largeurs.begin(), o.largeurs.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(o.largeurs.size()), colonnes));
  } else {
    l = ecran;
  }
  return l;
}

std::vector<int> largeursPlacees(const Grille& grille, const OptionsImpression& o) {
  return largeursPlacees(tableauDe(grille).largeursEcran, o);
}

// A cell's text as the options that change cells make it (see preparerCellulesImprimees).
QString texteApprete(QString t, int c, const OptionsImpression& o, bool texteBlanc) {
  if (o.blancPourTexteBlanc && texteBlanc) t = QStringLiteral(" ");
  if (c == o.colonneCadreeADroite && t.size() < 10) t = QString(10 - t.size(), QLatin1Char(' ')) + t;
  if (o.completerCellesA > 0 && t.size() < o.completerCellesA) t = t.leftJustified(o.completerCellesA, QLatin1Char(' '));
  return t;
}

// Whether column c, placed with that width, prints.
bool colonneImprimee(const OptionsImpression& o, int c, int largeur) {
  return (c > 0 || o.imprimerColonne0) && (largeur > 0 || o.imprimerColonnesSansLargeur);
}

}  // namespace

void preparerCellulesImprimees(Grille& grille, const OptionsImpression& o) {
  if (o.completerCellesA <= 0 && o.colonneCadreeADroite < 0 && !o.blancPourTexteBlanc) return;
  const std::vector<int> largeurs = largeursPlacees(grille, o);
  const QColor blanc(Qt::white);
  SansRedessin bloc(grille);
  for (int c = 0; c < static_cast<int>(largeurs.size()); ++c) {
    if (!colonneImprimee(o, c, largeurs[static_cast<std::size_t>(c)])) continue;
    for (int r = 0; r < grille.lignes(); ++r) {
      const QString avant = grille.texte(r, c);
      const QString t = texteApprete(avant, c, o, o.blancPourTexteBlanc && grille.couleurTexte(r, c) == blanc);
      if (t != avant) grille.setTexte(r, c, t);
    }
  }
}

std::vector<std::vector<int>> paginer(int lignes, int lignesMax) {
  std::vector<std::vector<int>> pages;
  if (lignes <= 0) return pages;
  if (lignesMax != 0) lignesMax = std::max(2, lignesMax);
  pages.push_back({0});
  for (int r = 1; r < lignes; ++r) {
    const bool pleine = lignesMax > 0 && static_cast<int>(pages.back().size()) >= lignesMax;
    if (r % kLignesParPage == 0 || pleine) pages.push_back({0});
    pages.back().push_back(r);
  }
  return pages;
}

// ---------------------------------------------------------------------------------------------
// Printing

namespace {

class Dessin {
 public:
  Dessin(QPainter& p, QPrinter& imprimante, const Tableau& grille, const OptionsImpression& o, QString ferme, QString titre)
      : p_(p), imprimante_(imprimante), grille_(grille), o_(o), ferme_(std::move(ferme)), titre_(std::move(titre)) {
    echelle_ = imprimante.resolution() / double(kTwipsParPouce);
    p_.scale(echelle_, echelle_);
    const QRect zone = imprimante.pageLayout().paintRectPixels(imprimante.resolution());
    largeurPage_ = static_cast<int>(zone.width() / echelle_);
    hauteurPage_ = static_cast<int>(zone.height() / echelle_);

    // 8-point type, "Arial" unless the layout names another face: 8 x 20 twips.
    normal_ = QFont(o.police.isEmpty() ? kPoliceImpression : o.police);
    normal_.setPixelSize(8 * 20);
    gras_ = normal_;
    gras_.setBold(true);
    const QFontMetricsF m(normal_), mg(gras_);
    hauteurLigne_ = std::ceil(std::max(m.height(), mg.height()));
    ascendant_ = std::max(m.ascent(), mg.ascent());
    largeurCaractere_ = mg.averageCharWidth();
    largeurTitre_ = mg.horizontalAdvance(titre_);

    QPen stylo(Qt::black);
    stylo.setWidthF(2.0 / echelle_);  // 2 printer pixels
    p_.setPen(stylo);

    largeurs_ = largeursPlacees(grille.largeursEcran, o);
    bords_ = calculerBords(largeurs_, o.largeurGrille, largeurPage_, o.derniereColonneAuBord, o.colonne0Recule);
    finRegles_ = o.finRegles.value_or(bords_.bordDroit);
  }

  bool imprimer() {
    // Pages of 50 rows; a row that would run past the bottom margin begins a page as well.
    const double bas = hauteurPage_ - kMarge;
    int page = 0;
    double regle = 0, y = 0;
    const auto nouvellePage = [&] {
      if (page > 0 && !imprimante_.newPage()) return false;
      regle = enTete(++page, true);
      y = regle + 10;
      return true;
    };
    const auto imprimerLigne = [&](int r) {
      const double hauteur = hauteurLigne_ * lignesDe(r);
      ligne(r, y, regle, hauteur);
      regle = y + hauteur;
      y = regle;
    };
    for (const std::vector<int>& rangees : paginer(grille_.lignes)) {
      if (!nouvellePage()) return false;
      bool vide = true;  // no data row on the page yet
      for (int r : rangees) {
        if (r > 0 && !vide && y + hauteurLigne_ * lignesDe(r) > bas) {
          if (!nouvellePage()) return false;
          imprimerLigne(0);
        }
        imprimerLigne(r);
        vide = vide && r == 0;
      }
    }
    return true;
  }

 private:
  // The page header; returns the height of its rule.
  double enTete(int page, bool dessiner) {
    double y = kMarge;
    if (dessiner) {
      p_.setFont(gras_);
      p_.drawText(QPointF(kMarge, y + ascendant_), ferme_);
      p_.drawText(QPointF(kMarge, y + hauteurLigne_ + ascendant_), titre_);
      // "Page " at the 100th character column, or just after a title that reaches it.
      const double xPage = std::max(kMarge + kCaracteresAvantPage * largeurCaractere_, kMarge + largeurTitre_ + largeurCaractere_);
      p_.drawText(QPointF(xPage, y + hauteurLigne_ + ascendant_), QStringLiteral("Page %1").arg(page));
    }
    y += 3 * hauteurLigne_;  // farm line, title line, empty line
    if (dessiner) p_.drawLine(QPointF(bords_.x.front(), y), QPointF(finRegles_, y));
    return y;
  }

  // The lines of a cell's text.
  static QStringList lignesTexte(const QString& t) {
    QString n = t;
    n.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    n.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return n.split(QLatin1Char('\n'));
  }

  // Printed lines of row r: those of its tallest cell.
  int lignesDe(int r) const {
    int n = 1;
    for (int c = 0; c < static_cast<int>(largeurs_.size()); ++c) {
      const int largeur = largeurs_[static_cast<std::size_t>(c)];
      if (!colonneImprimee(o_, c, largeur)) continue;
      const QString t = texteImprime(grille_.texte(r, c), largeur, o_.couperTextes);
      if (!t.isEmpty()) n = std::max(n, static_cast<int>(lignesTexte(t).size()));
    }
    return n;
  }

  // Row r of the grid with its top at y, under the rule at `regle`, `hauteur` high.
  void ligne(int r, double y, double regle, double hauteur) {
    p_.setFont(r == 0 ? gras_ : normal_);
    const QFontMetricsF mesure(r == 0 ? gras_ : normal_);
    for (int c = 0; c < static_cast<int>(largeurs_.size()); ++c) {
      const int largeur = largeurs_[static_cast<std::size_t>(c)];
      if (!colonneImprimee(o_, c, largeur)) continue;  // a hidden column is not printed
      const QString t = texteImprime(grille_.texte(r, c), largeur, o_.couperTextes);
      if (t.isEmpty()) continue;
      const double x = bords_.x[static_cast<std::size_t>(c)];
      const double place = bords_.x[static_cast<std::size_t>(c) + 1] - x;
      const QStringList lignes = lignesTexte(t);
      for (int k = 0; k < lignes.size(); ++k) {
        const QString& l = lignes[k];
        const bool blanc = !o_.blancSiPlace || mesure.horizontalAdvance(l) <= place;
        const QString dessine = blanc ? QLatin1Char(' ') + l : l;
        const double base = y + ascendant_ + k * hauteurLigne_;
        // A text wider than its column is narrowed to the column's room rather than run over the
        // next column's text.
        const double largeur = mesure.horizontalAdvance(dessine);
        const double etroit = place > 0 && largeur > place ? place / largeur : 1.0;
        if (etroit < 1.0) {
          p_.save();
          p_.translate(x, base);
          p_.scale(etroit, 1.0);
          p_.drawText(QPointF(0, 0), dessine);
          p_.restore();
        } else {
          p_.drawText(QPointF(x, base), dessine);
        }
        if (observateur())
          observateur()(TexteImprime{dessine, r, c, QRectF(x, y, place, hauteur),
                                     QRectF(x, base - ascendant_, largeur * etroit, hauteurLigne_)});
      }
    }
    const double bas = y + hauteur;
    p_.drawLine(QPointF(bords_.x.front(), bas), QPointF(finRegles_, bas));
    for (int x : bords_.x) p_.drawLine(QPointF(x, regle), QPointF(x, bas));
    if (bords_.x.back() != bords_.bordDroit) p_.drawLine(QPointF(bords_.bordDroit, regle), QPointF(bords_.bordDroit, bas));
  }

  QPainter& p_;
  QPrinter& imprimante_;
  const Tableau& grille_;
  const OptionsImpression& o_;
  QString ferme_, titre_;
  double echelle_ = 1;
  int largeurPage_ = 0, hauteurPage_ = 0;
  QFont normal_, gras_;
  double hauteurLigne_ = 0, ascendant_ = 0, largeurCaractere_ = 0, largeurTitre_ = 0;
  std::vector<int> largeurs_;  // the widths the columns are placed by
  BordsColonnes bords_;
  int finRegles_ = 0;
};

bool imprimerTableau(const Tableau& grille, Grille* aPreparer, const QString& titre, const OptionsImpression& options,
                     QWidget* parent) {
  // Read at each printing: a farm identity saved a moment ago heads the pages at once.
  const QString ferme = QString::fromStdString(korvel::ligneExploitation(lireExplAdmin()));
  const QString titreLigne = options.dateAuTitre ? titreDuJour(titre, partage::DateDuJour) : titre;

  std::unique_ptr<QPrinter> imprimante = impression().demanderImprimante(parent ? parent : const_cast<QWidget*>(grille.fenetre));
  if (!imprimante) return false;
  if (aPreparer) preparerCellulesImprimees(*aPreparer, options);
  // Landscape whatever was chosen in the dialog.
  imprimante->setPageOrientation(QPageLayout::Landscape);
  QPainter p;
  if (!p.begin(imprimante.get())) return false;
  Dessin dessin(p, *imprimante, grille, options, ferme, titreLigne);
  if (!dessin.imprimer()) {
    imprimante->abort();
    p.end();
    return false;
  }
  return p.end();
}

}  // namespace

bool ImprimerGrille(const Grille& grille, const QString& titre, const OptionsImpression& options, QWidget* parent) {
  return imprimerTableau(tableauDe(grille), nullptr, titre, options, parent);
}

bool ImprimerGrille(Grille& grille, const QString& titre, const OptionsImpression& options, QWidget* parent) {
  return imprimerTableau(tableauDe(grille), &grille, titre, options, parent);
}

bool ImprimerColonnes(const Grille& source, const std::vector<ColonneImprimee>& colonnes, const QString& titre,
                      const OptionsImpression& options, QWidget* parent, int dixiemes) {
  Tableau t;
  t.lignes = std::max(2, source.lignes());
  std::vector<int> limites;
  for (const ColonneImprimee& c : colonnes) {
    t.largeursEcran.push_back(c.largeur);
    limites.push_back(caracteresImprimables(c.largeur, dixiemes));
  }
  const std::vector<int> placees = largeursPlacees(t.largeursEcran, options);
  t.texte = [&](int r, int c) {
    const ColonneImprimee& col = colonnes[static_cast<std::size_t>(c)];
    QString texte;
    if (r == 0) texte = col.titre;
    else if (r < source.lignes()) {
      texte = source.texte(r, col.source);
      if (col.couper) texte = texte.left(limites[static_cast<std::size_t>(c)]);
    }
    // The options that change cells change the printed texts as they would a print grid's (whose
    // cells have the default colours: no text counts as white).
    if (c >= static_cast<int>(placees.size()) || !colonneImprimee(options, c, placees[static_cast<std::size_t>(c)]))
      return texte;
    return texteApprete(std::move(texte), c, options, false);
  };
  t.fenetre = source.window();
  return imprimerTableau(t, nullptr, titre, options, parent);
}

QString titrePeriode(const QString& libelle, const QString& debut, const QString& fin) {
  return libelle + debut + QStringLiteral("  au  ") + fin;
}

OptionsImpression optionsHistorique(int finRegles, int largeurGrille) {
  OptionsImpression o;
  o.finRegles = finRegles;
  o.largeurGrille = largeurGrille;
  o.blancSiPlace = true;
  o.dateAuTitre = false;
  o.police = kPoliceImpression;
  return o;
}

bool ImprimerHistorique(const Grille& grille, const QString& titre, int finRegles, int largeurGrille, QWidget* parent) {
  return ImprimerGrille(grille, titre, optionsHistorique(finRegles, largeurGrille), parent);
}

bool ImprimerHistorique(Grille& grille, const QString& titre, const OptionsImpression& options, QWidget* parent) {
  OptionsImpression o = options;
  o.dateAuTitre = false;
  return ImprimerGrille(grille, titre, o, parent);
}

}  // namespace korvel::ui
