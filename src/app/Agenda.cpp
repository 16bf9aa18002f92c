/*
 * Builds the main window and keeps its month grids, day list and note in step with the agenda
 * files. The constructor only makes widgets and connections; chargement then sets the year, draws
 * the months through afficherAnnee and chooses today. Drawing a year discards the record of what
 * the grids show, and Recharge compares what it reads with that record to write only what changed.
 * The chosen day is held in partage::JourChoisi, which listerJour reads, so Recharge can list it
 * again. Activation, deletion and the two resets all end in Recharge, while sizing and scrolling
 * of the months' row stay in ajusterPlanche.
 */
#include "Conversions.h"
#include "Agenda.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include "Aide.h"
#include "Dates.h"
#include "Exploitation.h"
#include "FenetresTypes.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Initialisation.h"
#include "Messages.h"
#include "MiseAJourCategories.h"
#include "NoteDuJour.h"
#include "Parametres.h"
#include "Rtf.h"
#include "Sauvegarde.h"
#include "Partage.h"
#include "ReglesAgenda.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::app {
namespace {

// Indexed by the month less one, so month 3 reads kMois[2]. The accented names are converted with
// fromUtf8 where they are used.
const char* const kMois[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                             "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};

// The day list's columns: titles, and widths in twips.
constexpr int kColonnesJour = 7;
// The order is shared with the champs array in listerJour. Column 0 must stay the entry number,
// because supprimerEntreeChoisie reads it back to know what to delete.
const char* const kTitresJour[kColonnesJour] = {"N°", "Date", "Genre", "Objet", "Animal", "Lot", "Observation"};
constexpr int kLargeursJour[kColonnesJour] = {500, 1200, 1500, 2400, 2000, 2000, 4000};

// The appointment sheets and their object editors, closed before most menu items open a module.
const QStringList kRendezVous = {ui::noms::kIdentAgenda,     ui::noms::kPropAgendaIdent,     ui::noms::kMvtsAgenda,  ui::noms::kPropAgendaMvts,
                                 ui::noms::kSanitaireAgenda, ui::noms::kPropAgendaSanitaire, ui::noms::kLaitAgenda,  ui::noms::kPropAgendaLait,
                                 ui::noms::kViandeAgenda,    ui::noms::kPropAgendaViande,    ui::noms::kDiversAgenda, ui::noms::kPropAgendaDivers};


// A label that answers a click (the "QUITTER " label and the logo).
class Cliquable : public QLabel {
 public:
  using QLabel::QLabel;
  // May be left empty: the release handler tests it before calling.
  std::function<void()> clic;

 protected:
  // Acts when the left button is released, not when it is pressed; other buttons do nothing.
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && clic) clic();
  }
};

// Paints the logo in memory, so no image file is needed, but a running GUI application is, as for
// any QPixmap. The transparent fill lets the window show behind the rounded corners, and the
// one-pixel inset keeps the smoothed edge inside the 120 by 48 picture.
QPixmap logo() {
  QPixmap p(120, 48);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setBrush(QColor(0, 100, 150));
  g.setPen(Qt::NoPen);
  g.drawRoundedRect(p.rect().adjusted(1, 1, -1, -1), 10, 10);
  g.setPen(Qt::white);
  QFont f = g.font();
  f.setBold(true);
  f.setPointSize(14);
  g.setFont(f);
  g.drawText(p.rect(), Qt::AlignCenter, "Korvel");
  return p;
}

}  // namespace

// A blank farm title gives an empty suffix, so captions do not end in a lone dash. A title "Les
// Prés" gives "  -  Les Prés".
QString suffixeTitreDepuisExploitation() {
  const std::string intitule = rogner(lireExplAdmin()[ExplAdmin::Intitule]);
  return intitule.empty() ? QString() : "  -  " + q(intitule);
}

// No entry or note is read here and no month is drawn: the grids need a year, which chargement
// supplies. Buttons and menu items are enabled or greyed once, from what ui::estDisponible answers
// during construction.
Agenda::Agenda(QWidget* parent) : QMainWindow(parent, Qt::FramelessWindowHint) {
  setObjectName(ui::noms::kAgenda);
  setWindowTitle("Trevane - Korvel - Agenda");
  // terminer is shared by the whole class, so a function put there before the window is built is
  // kept; the default is set only when there is none.
  if (!terminer) terminer = [] { QCoreApplication::exit(0); };

  auto* centre = new QWidget(this);
  auto* racine = new QVBoxLayout(centre);

  // Top band: logo, year, clock and quit, the appointment buttons on a row of their own, so that
  // the window fits a screen 1280 pixels wide with "QUITTER " in sight.
  auto* haut = new QHBoxLayout;
  auto* image = new Cliquable(centre);
  image->setObjectName("Image1");
  image->setPixmap(logo());
  image->setToolTip("Quitter après la mise à jour des catégories des jeunes animaux");
  image->clic = [this] { quitterParLogo(); };
  haut->addWidget(image);
  annee_ = new QSpinBox(centre);
  annee_->setObjectName("Annee");
  // Four-digit years keep the dates at ten characters and the note files at eight digits, the two
  // forms Recharge converts between.
  annee_->setRange(1900, 9999);
  haut->addWidget(new QLabel("Année", centre));
  haut->addWidget(annee_);
  horloge_ = new QLabel(centre);
  horloge_->setObjectName("Label_Horloge");
  horloge_->setMinimumWidth(220);
  haut->addWidget(horloge_);
  haut->addStretch();
  auto* quitter = new Cliquable("QUITTER ", centre);
  quitter->setObjectName("Label3");
  quitter->setStyleSheet("font-weight: bold; color: rgb(192,0,0);");
  // The explicit this-> is needed: the local pointer named quitter hides the method of the same
  // name.
  quitter->clic = [this] { this->quitter(); };
  haut->addWidget(quitter);
  racine->addLayout(haut);

  auto* rendezVous = new QHBoxLayout;
  const char* rdv[] = {"Rendez-vous Identification", "Rendez-vous Mouvements", "Rendez-vous Sanitaire",
                       "Rendez-vous Lait",           "Rendez-vous Viande",     "Rendez-vous Divers"};
  // Goes in step with rdv: the caption and the sheet at the same index make one button, so both
  // arrays must be reordered together.
  const char* feuilles[] = {ui::noms::kIdentAgenda, ui::noms::kMvtsAgenda, ui::noms::kSanitaireAgenda, ui::noms::kLaitAgenda, ui::noms::kViandeAgenda, ui::noms::kDiversAgenda};
  for (int i = 0; i < 6; ++i) {
    auto* b = new QPushButton(rdv[i], centre);
    b->setObjectName(QString("Command1_%1").arg(i));
    // A copy of the name, captured by value, since the click comes long after this loop and its
    // arrays are gone.
    const QString cible = feuilles[i];
    b->setEnabled(ui::estDisponible(cible));
    connect(b, &QPushButton::clicked, this, [cible] { ui::afficher(cible); });
    rendezVous->addWidget(b);
  }
  rendezVous->addStretch();
  racine->addLayout(rendezVous);

  // The legend scrolls sideways when the screen is narrower than it.
  auto* defilementLegende = new QScrollArea(centre);
  defilementLegende->setObjectName("DefilementLegende");
  defilementLegende->setFrameShape(QFrame::NoFrame);
  defilementLegende->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  defilementLegende->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QWidget* legende = construireLegende();
  defilementLegende->setWidget(legende);
  // The height includes the horizontal bar even when it is hidden, so the bar does not cover the
  // legend when a narrow screen makes it appear.
  defilementLegende->setFixedHeight(legende->sizeHint().height() +
                                    defilementLegende->horizontalScrollBar()->sizeHint().height() + 2);
  racine->addWidget(defilementLegende);

  defilement_ = new QScrollArea(centre);
  defilement_->setObjectName("Defilement");
  // ajusterPlanche chooses the width of the row itself, with room after the last month; a
  // resizable widget would have its size set by the scroll area instead.
  defilement_->setWidgetResizable(false);
  defilement_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  racine->addWidget(defilement_, 3);
  // The filter sits on the viewport because its width, not the window's, decides how much room the
  // months' row needs.
  defilement_->viewport()->installEventFilter(this);
  // Once the breeder scrolls, the months stay where they are put.
  connect(defilement_->horizontalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { moisEnTete_ = -1; });

  // The chosen day: its entries and its note.
  auto* bas = new QHBoxLayout;
  auto* colonneJour = new QVBoxLayout;
  titreJour_ = new QLabel(centre);
  titreJour_->setObjectName("Label_Jour");
  colonneJour->addWidget(titreJour_);
  jour_ = new ui::Grille(centre);
  jour_->setObjectName("Agenda_Grille");
  jour_->setColonnes(kColonnesJour);
  for (int c = 0; c < kColonnesJour; ++c) {
    jour_->setTexte(0, c, kTitresJour[c]);
    jour_->setLargeurColonne(c, kLargeursJour[c]);
  }
  colonneJour->addWidget(jour_);
  auto* supprimer = new QPushButton("Supprimer le rendez-vous", centre);
  supprimer->setObjectName("CommandSupprimer");
  connect(supprimer, &QPushButton::clicked, this, &Agenda::supprimerEntreeChoisie);
  colonneJour->addWidget(supprimer);
  bas->addLayout(colonneJour, 3);
  auto* colonneNote = new QVBoxLayout;
  blocNotes_ = new QTextBrowser(centre);
  blocNotes_->setObjectName("BlocNotes");
  colonneNote->addWidget(blocNotes_);
  auto* note = new QPushButton("Note du jour", centre);
  note->setObjectName("CommandNote");
  // JourChoisi is read at the click, so the note opened is that of the day chosen then.
  connect(note, &QPushButton::clicked, this, [this] { ouvrirNote(partage::JourChoisi); });
  colonneNote->addWidget(note);
  bas->addLayout(colonneNote, 2);
  racine->addLayout(bas, 2);
  setCentralWidget(centre);

  construireMenus();
  // Connected after setRange, which moves the box from its initial 0 to 1900: connected earlier,
  // that change would already draw a year.
  connect(annee_, qOverload<int>(&QSpinBox::valueChanged), this, [this](int a) { afficherAnnee(a); });
  horlogeMinuterie_ = new QTimer(this);
  // Ten ticks a second, so a new second shows within about a tenth of a second. The timer is only
  // started in chargement.
  horlogeMinuterie_->setInterval(100);
  connect(horlogeMinuterie_, &QTimer::timeout, this, &Agenda::rafraichirHorloge);
}

// The order matters: the shared date is set before it is used to choose the day, and the months
// are drawn before that day is listed.
void Agenda::chargement() {
  setWindowTitle(windowTitle() + "  -  Version 1.06");
  partage::SuffixeTitre = suffixeTitreDepuisExploitation();
  const DateCivile jour = aujourdhui();
  partage::DateDuJour = q(formaterDate(jour));
  {
    // Without the blocker, setValue would draw the year through valueChanged and the call below
    // would draw it a second time. Relying on the signal alone would draw nothing when the box
    // already held that year.
    const QSignalBlocker b(annee_);
    annee_->setValue(jour.annee);
  }
  afficherAnnee(jour.annee);
  rafraichirHorloge();
  horlogeMinuterie_->start();
  choisirJour(partage::DateDuJour);
}

// Coming back from another window is how entries saved there reach the grids. An activation before
// the first year is drawn finds no grid to fill, and ajusterPlanche returns at once.
bool Agenda::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Recharge();
  return QMainWindow::event(e);
}

QWidget* Agenda::construireLegende() {
  auto* cadre = new QWidget(this);
  cadre->setObjectName("Legende");
  auto* l = new QHBoxLayout(cadre);
  l->setContentsMargins(0, 0, 0, 0);
  for (const auto& g : app::legende()) {
    auto* pastille = new QLabel(QString(QChar(g.lettre)), cadre);
    pastille->setAlignment(Qt::AlignCenter);
    pastille->setFixedSize(18, 18);
    // The colour is padded to six hexadecimal digits: 0x0064FF must give "#0064ff", as the
    // unpadded "#64ff" would not be the same colour.
    pastille->setStyleSheet(QString("background-color: #%1; color: white; font-weight: bold;").arg(g.rgb, 6, 16, QChar('0')));
    l->addWidget(pastille);
    auto* texte = new QLabel(QString::fromUtf8(g.libelle), cadre);
    texte->setObjectName(QString("Legende_%1").arg(g.colonne));
    l->addWidget(texte);
  }
  l->addStretch();
  return cadre;
}

// Rebuilds the whole row of months. The cells start blank, so the records of what was shown must
// be dropped here, or Recharge would find nothing changed and leave the new grids empty.
void Agenda::afficherAnnee(int annee) {
  // The grids are children of planche_. Deleted first, they leave their parent, so deleting
  // planche_ afterwards does not delete them twice; their click connections go with them.
  for (auto& m : mois_) delete m.grille;
  mois_.clear();
  // The map holds positions in mois_, so it is emptied and refilled together with that vector.
  lignesParDate_.clear();
  joursMontres_.reset();
  notesMontrees_.reset();
  delete planche_;
  planche_ = new QWidget;
  auto* rangee = new QHBoxLayout(planche_);
  rangee->setSpacing(6);

  const DateCivile jour = aujourdhui();
  std::vector<std::pair<int, int>> liste;
  // Only the current year gets a neighbouring month. In January 2025, the year 2025 gives thirteen
  // grids starting with December 2024; in December it ends with January 2026; in any other month
  // there are twelve.
  if (annee == jour.annee && jour.mois == 1) liste.emplace_back(annee - 1, 12);
  for (int m = 1; m <= 12; ++m) liste.emplace_back(annee, m);
  if (annee == jour.annee && jour.mois == 12) liste.emplace_back(annee + 1, 1);

  for (const auto& [a, m] : liste) {
    // The grid's place in mois_, taken before the push_back at the end of the loop. lignesParDate_
    // and the object name use the same number.
    const int indice = static_cast<int>(mois_.size());
    auto* g = new ui::Grille(planche_);
    g->setObjectName(QString("Grille_%1").arg(indice));
    const int jours = QDate(a, m, 1).daysInMonth();
    g->setColonnes(app::NombreColonnes);
    // One row more than the days, as row 0 is the heading. Row j is therefore day j, which
    // Recharge relies on when it places an entry.
    g->setLignes(jours + 1);
    g->setTexte(0, app::ColJour, QString("%1 %2").arg(QString::fromUtf8(kMois[m - 1])).arg(a));
    for (const auto& l : app::legende()) {
      g->setTexte(0, l.colonne, QString::fromUtf8(l.titre));
      g->setLargeurColonne(l.colonne, 300);
    }
    g->setTexte(0, app::ColNote, "Note");
    // Width 0 hides the column but keeps its text: the click handlers read the full date from it.
    g->setLargeurColonne(app::ColDate, 0);
    g->setLargeurColonne(app::ColJour, 1500);
    g->setLargeurColonne(app::ColNote, 1800);
    for (int j = 1; j <= jours; ++j) {
      const std::string date = formaterDate(DateCivile{a, m, j});
      g->setTexte(j, app::ColDate, q(date));
      g->setTexte(j, app::ColJour, QString("%1 %2").arg(q(jourSemaine(numeroJourSemaine(date)))).arg(j, 2, 10, QChar('0')));
      lignesParDate_.insert(q(date), {indice, j});
    }
    // The view's index does not count the heading while texte does, hence the 1 added: a click on
    // index row 0 reads grid row 1, the first of the month.
    connect(g, &QAbstractItemView::clicked, this, [this, g](const QModelIndex& i) {
      if (i.isValid()) choisirJour(g->texte(i.row() + 1, app::ColDate));
    });
    connect(g, &ui::Grille::doubleClic, this, [this, g](int ligne, int) {
      // Here the row already counts the heading, so nothing is added and row 0 is turned away.
      if (ligne >= 1) ouvrirNote(g->texte(ligne, app::ColDate));
    });
    // Room for 31 days whatever the month, so February's grid is as tall as January's.
    g->setFixedHeight(g->horizontalHeader()->height() + 31 * g->verticalHeader()->defaultSectionSize() + 4);
    g->setLigne(0);  // no day chosen yet: nothing highlighted
    rangee->addWidget(g);
    mois_.push_back({a, m, g});
  }
  // Room after the last month, so that any month can be scrolled to the left edge.
  rangee->addStretch(1);
  defilement_->setWidget(planche_);

  // The month before the current one comes first: it is kept at the left edge while the window
  // takes its size, until the breeder scrolls.
  moisEnTete_ = -1;
  largeurMinimale_ = 0;
  if (annee == jour.annee) {
    // In March the month sought is February, index 1. In January it is December of the year
    // before, at index 0 thanks to the grid added above. For another year nothing is sought and
    // the index stays -1.
    const int moisAvant = jour.mois == 1 ? 12 : jour.mois - 1;
    const int anneeAvant = jour.mois == 1 ? annee - 1 : annee;
    for (std::size_t i = 0; i < mois_.size(); ++i)
      if (mois_[i].annee == anneeAvant && mois_[i].mois == moisAvant) moisEnTete_ = static_cast<int>(i);
  }
  // Runs last: it fills the cells, fixes the grids' widths, then has ajusterPlanche use the month
  // index just set.
  Recharge();
}

void Agenda::ajusterPlanche() {
  // The viewport can be resized before any year has been drawn.
  if (!planche_) return;
  const QSize taille = planche_->sizeHint();
  int largeur = taille.width();
  int x = 0;
  if (moisEnTete_ >= 0 && moisEnTete_ < static_cast<int>(mois_.size())) {
    // The grids' places as the row lays them out: margins, the grids before, their spacing.
    const auto* rangee = static_cast<const QHBoxLayout*>(planche_->layout());
    x = rangee->contentsMargins().left();
    for (int i = 0; i < moisEnTete_; ++i) x += mois_[static_cast<std::size_t>(i)].grille->width() + rangee->spacing();
    // With a left margin of 9, a spacing of 6, grids 500 wide and index 2, x is 9 + 2 × 506 =
    // 1021. For a viewport of 1200 the row must be 2221 wide, so that the bar's maximum, 2221 -
    // 1200, is exactly 1021.
    largeurMinimale_ = x + defilement_->viewport()->width();
  }
  // The room given stays once the breeder scrolls: the months do not jump at the next repaint.
  largeur = std::max(largeur, largeurMinimale_);
  planche_->resize(largeur, taille.height());
  // After a scroll by the breeder the row is still resized, but the bar's position is left alone.
  if (moisEnTete_ < 0) return;
  // The scroll area updates its bar when it handles the resizes; while the window is still taking
  // its size, the bar's range is set here first so that the value is not cut by a range gone by.
  QScrollBar* barre = defilement_->horizontalScrollBar();
  barre->setRange(0, std::max(0, largeur - defilement_->viewport()->width()));
  // setValue does not emit actionTriggered, so this scroll is not taken for the breeder's and
  // moisEnTete_ is kept.
  barre->setValue(x);
}

// The event is observed, not consumed: the base class's answer is returned, so the viewport's
// usual handling follows.
bool Agenda::eventFilter(QObject* objet, QEvent* e) {
  // The viewport takes its size when the window is shown, maximized or resized.
  if (objet == defilement_->viewport() && e->type() == QEvent::Resize) ajusterPlanche();
  return QMainWindow::eventFilter(objet, e);
}

// Entries and notes are compared separately, so a new note does not repaint the appointments and
// the reverse. The end of the method, from the widths to the day's list, runs even when nothing
// changed.
void Agenda::Recharge() {
  // The entries are read again only once the agenda's files changed; the notes, a few small files,
  // each time. The grids are written and redrawn only where what they show changed.
  const auto jours = joursPeints_.obtenir("", [] { return std::make_shared<std::vector<JourPeint>>(joursPeints()); });
  // No record means new grids, which must be painted. The same pointer means nothing was read
  // again; another pointer with equal contents means the files changed but not what is painted,
  // and the grids are left as they are.
  const bool entreesChangees = !joursMontres_ || (jours != joursMontres_ && *jours != *joursMontres_);
  // Day notes: one file per day, named yyyymmdd.rtf.
  std::vector<NoteMontree> notes;
  const QDir dossier(QString::fromStdString(chemin("\\Agendas").string()));
  for (const QString& nom : dossier.entryList({"*.rtf"}, QDir::Files)) {
    // Eight digits and ".rtf" make twelve characters; names of another length are passed over.
    if (nom.size() != 12) continue;
    // "20250314.rtf" gives "14", "03" and "2025", hence "14/03/2025", the form of the keys of
    // lignesParDate_.
    const QString date = nom.mid(6, 2) + "/" + nom.mid(4, 2) + "/" + nom.left(4);
    const auto it = lignesParDate_.constFind(date);
    // Drops the notes of days not drawn, and also twelve-character names that are not dates, since
    // neither has a key in the map.
    if (it == lignesParDate_.constEnd()) continue;
    notes.push_back({it->first, it->second, extraitNote(date)});
  }
  // An absent record differs from every list, even an empty one, so the first pass over new grids
  // counts as a change.
  const bool notesChangees = notes != notesMontrees_;
  if (entreesChangees || notesChangees) {
    // Every cell of what changed is written again: the grids redraw once, at the end.
    std::vector<std::unique_ptr<ui::SansRedessin>> sansRedessin;
    for (const auto& m : mois_) sansRedessin.push_back(std::make_unique<ui::SansRedessin>(*m.grille));
    for (const auto& m : mois_)
      for (int r = 1; r < m.grille->lignes(); ++r) {
        // Letters and colours are wiped before painting, so a deleted or moved entry leaves
        // nothing behind in its old cell.
        if (entreesChangees)
          for (const auto& l : legende()) {
            m.grille->setTexte(r, l.colonne, QString());
            m.grille->setCouleurFond(r, l.colonne, QColor());
          }
        if (notesChangees) m.grille->setTexte(r, ColNote, QString());
      }
    if (entreesChangees) {
      // Each entry in the row of its day, in its month's grid.
      for (const JourPeint& j : *jours)
        for (const auto& m : mois_)
          if (m.annee == j.annee && m.mois == j.mois && j.jour >= 1 && j.jour < m.grille->lignes()) {
            // When two entries of a day share a column, the later one in the list gives the cell
            // its colour and letter. An entry whose month is not drawn matches no grid and is
            // passed over.
            m.grille->setCouleurFond(j.jour, j.peinture.colonne, QColor::fromRgb(j.peinture.rgb));
            m.grille->setTexte(j.jour, j.peinture.colonne, QString(QChar(j.peinture.lettre)));
            break;
          }
      joursMontres_ = jours;
    }
    if (notesChangees) {
      // n.grille is a valid index because the notes were looked up in the map of these same grids.
      for (const NoteMontree& n : notes) mois_[static_cast<std::size_t>(n.grille)].grille->setTexte(n.ligne, ColNote, n.texte);
      notesMontrees_ = std::move(notes);
    }
  }
  // Each month grid as wide as its columns, which widen with the notes they show.
  for (const auto& m : mois_) m.grille->setFixedWidth(m.grille->horizontalHeader()->length() + 2 * m.grille->frameWidth());
  // Must follow the widths set just above, from which it computes the row's size and the first
  // month's place.
  ajusterPlanche();
  // No day is chosen until chargement reaches its last step, though Recharge has already run by
  // then.
  if (!partage::JourChoisi.isEmpty()) listerJour();
}

// Changes neither the year drawn nor the grids: only the day's list, its title and its note
// follow.
void Agenda::choisirJour(const QString& date) {
  partage::JourChoisi = date;
  listerJour();
}

// The entries are kept between calls under the day's text, while the note is read from its file
// each time.
void Agenda::listerJour() {
  const QString date = partage::JourChoisi;
  titreJour_->setText(q(nomJourComplet(numeroJourSemaine(date.toStdString()))) + date);
  const std::string jour = date.toStdString();
  const auto entrees = entreesDuJour_.obtenir(
      jour, [&] { return std::make_shared<std::vector<std::pair<int, EnrAgenda>>>(entreesDuJour(jour)); });
  // The day's list is written again only when it shows other entries.
  if (entrees != entreesMontrees_) {
    // The heading plus at least one row: no entry gives 2 rows, one entry 2, three entries 4. The
    // row left blank has no number, which supprimerEntreeChoisie treats as nothing to delete.
    jour_->setLignes(static_cast<int>(entrees->size()) + 1 < 2 ? 2 : static_cast<int>(entrees->size()) + 1);
    jour_->vider();
    for (int c = 0; c < kColonnesJour; ++c) jour_->setTexte(0, c, kTitresJour[c]);
    int r = 1;
    for (const auto& [n, e] : *entrees) {
      // Same order as kTitresJour. The number n comes from the pair, not from the row, since a
      // day's entries need not follow one another in the file.
      const std::string champs[kColonnesJour] = {std::to_string(n), e.DateRdv, e.Genre, e.Objet, e.Animal, e.Lot, e.Observation};
      for (int c = 0; c < kColonnesJour; ++c) jour_->setTexte(r, c, q(rogner(champs[c])));
      ++r;
    }
    entreesMontrees_ = entrees;
  }
  // Emptied first, so a day with a missing or empty note file does not keep the text of the day
  // before it.
  blocNotes_->clear();
  if (const auto octets = lireTexte(cheminNote(date)); octets && !octets->empty())
    ui::lireRtf(*octets, *blocNotes_->document());
}

void Agenda::supprimerEntreeChoisie() {
  const int ligne = jour_->ligne();
  if (ligne < 1 || ligne >= jour_->lignes()) return;
  // The number is read before the question is asked: closing the dialog can reactivate the window
  // and have the list written again, with another entry in that row.
  const int n = jour_->texte(ligne, 0).toInt();
  if (n <= 0) return;
  if (!ui::confirmer(this, "CONFIRMATION DE LA SUPPRESSION ?", "Suppression d'un rendez-vous", ui::Icone::Critique))
    return;
  // A failure is reported, and the reload follows in both cases, so the screen shows what the
  // files then hold.
  if (const Resultat r = app::supprimerEntree(n); !r) ui::erreur(this, q(r.message));
  Recharge();
}

void Agenda::fermerRendezVous() { ui::dechargerListe(kRendezVous); }

// Without a menu the action goes straight onto the menu bar. With fermeRendezVous the appointment
// sheets are closed before the module opens; the milk module, calculator, letters and calendar
// pass false and leave them open.
QAction* Agenda::ajouterModule(QMenu* menu, const QString& nom, const QString& titre, const QString& cible,
                               bool fermeRendezVous) {
  QAction* a = menu ? menu->addAction(titre) : menuBar()->addAction(titre);
  a->setObjectName(nom);
  a->setEnabled(ui::estDisponible(cible));
  connect(a, &QAction::triggered, this, [this, cible, fermeRendezVous] {
    if (fermeRendezVous) fermerRendezVous();
    ui::afficher(cible);
  });
  return a;
}

void Agenda::construireMenus() {
  QMenuBar* barre = menuBar();
  ajouterModule(nullptr, "MenuIdentification", "[Identification]", ui::noms::kIdentification, true);
  ajouterModule(nullptr, "MenuMouvements", "[Mouvements]", ui::noms::kMouvements, true);

  QMenu* repro = barre->addMenu("[Repro]");
  repro->menuAction()->setObjectName("MenuRepro");
  // Opening the menu clears both views and closes the sheets, even if no item is then chosen. An
  // item therefore only has to set its own view.
  connect(repro, &QMenu::aboutToShow, this, [this] {
    fermerRendezVous();
    partage::VueAgnelagesPrevus = 0;
    partage::VueSevragesPrevus = 0;
  });
  struct ItemRepro {
    const char* nom;
    const char* titre;
    const char* cible;
    int agnelages, sevrages;
  };
  const ItemRepro items[] = {{"MenuReproGeneral", "Général", ui::noms::kRepro, 0, 0},
                             {"MenuReproAgnelages", "Agnelages prévus", ui::noms::kRepro, 1, 0},
                             {"MenuReproSevragesBrebis", "Sevrages prévus / Brebis", ui::noms::kRepro, 0, 1},
                             {"MenuReproSevragesAgneaux", "Sevrages prévus / Agneaux", ui::noms::kReproSevrage, 0, 2}};
  for (const auto& it : items) {
    QAction* a = repro->addAction(QString::fromUtf8(it.titre));
    a->setObjectName(it.nom);
    const QString cible = it.cible;
    a->setEnabled(ui::estDisponible(cible));
    // Copied for the lambda, which runs after the local items array is gone.
    const int ag = it.agnelages, se = it.sevrages;
    connect(a, &QAction::triggered, this, [cible, ag, se] {
      // Zero means "leave as cleared": "Sevrages prévus / Agneaux" (0, 2) ends with no lambing
      // view and weaning view 2, and "Général" with both at 0.
      if (ag) partage::VueAgnelagesPrevus = ag;
      if (se) partage::VueSevragesPrevus = se;
      ui::afficher(cible);
    });
  }
  ajouterModule(nullptr, "MenuSanitaire", "[Sanitaire]", ui::noms::kSanitaire, true);
  ajouterModule(nullptr, "MenuViande", "[Croissance - Engraissement]", ui::noms::kViande, true);
  ajouterModule(nullptr, "MenuLait", "[Production Laitière]", ui::noms::kLait, false);

  QMenu* propos = barre->addMenu("Propositions");
  propos->menuAction()->setObjectName("MenuPropos");
  ajouterModule(propos, "MenuProposExploitation", "Exploitation", ui::noms::kPropExpl, true);
  ajouterModule(propos, "MenuProposAdresses", "Carnet d'adresses", ui::noms::kPropTiers, true);
  ajouterModule(propos, "MenuProposAnimaux", "Animaux", ui::noms::kPropAnim, true);
  ajouterModule(propos, "MenuProposSanitaire", "Sanitaire", ui::noms::kPropSanit, true);

  QMenu* outils = barre->addMenu("Outils");
  outils->menuAction()->setObjectName("MenuOutils");
  ajouterModule(outils, "MenuParamètres", "Paramètres d'affichage et d'utilisation du logiciel", ui::noms::kParametres, true);
  ajouterModule(outils, "MenuEcran", "Résolution d'écran", ui::noms::kEcran, true);
  ajouterModule(outils, "MenuCalcul", "Calculatrice", ui::noms::kCalcul, false);
  ajouterModule(outils, "MenuCourrier", "Courrier", ui::noms::kCourrier, false);
  ajouterModule(outils, "MenuCalendrier", "Calendrier", ui::noms::kCalendrier, false);
  QMenu* sauvegardes = outils->addMenu("Sauvegardes");
  sauvegardes->menuAction()->setObjectName("MenuSauvegardes");
  QAction* sauver = sauvegardes->addAction("Sauvegarder les données");
  sauver->setObjectName("MenuSauvegarder");
  connect(sauver, &QAction::triggered, this, [this] { OuvrirSauvegarde(this); });
  outils->addSeparator();
  QAction* imprimer = outils->addAction("Impression de l'agenda");
  imprimer->setObjectName("MenuImpression");
  connect(imprimer, &QAction::triggered, this, &Agenda::imprimerAgenda);
  outils->addSeparator();
  QAction* initProp = outils->addAction("Initialisation des Propositions");
  initProp->setObjectName("MenuInitProp");
  connect(initProp, &QAction::triggered, this, &Agenda::initialiserPropositions);
  QAction* initFic = outils->addAction("Initialisation des Fichiers d'enregistrements");
  initFic->setObjectName("MenuInitFic");
  connect(initFic, &QAction::triggered, this, &Agenda::initialiserFichiers);

  QAction* aide = barre->addAction("Aide");
  aide->setObjectName("MenuAide");
  connect(aide, &QAction::triggered, this, [this] { OuvrirAide(this); });
}

void Agenda::initialiserPropositions() {
  if (!ui::confirmer(this, "CONFIRMATION DE LA REINITIALISATION ?", "Initialisation des Propositions", ui::Icone::Critique))
    return;
  // The korvel:: prefix reaches the free function; the bare name would find this method.
  if (const Resultat r = korvel::initialiserPropositions(); !r) ui::erreur(this, q(r.message));
  Recharge();
}

// Two questions in a row, the second saying what will be erased: refusing either one returns
// before any file is touched.
void Agenda::initialiserFichiers() {
  if (!ui::confirmer(this, "CONFIRMATION DE LA REINITIALISATION ?", "Initialisation des Fichiers d'enregistrements",
                     ui::Icone::Critique))
    return;
  if (!ui::confirmer(this,
                     "Tous les animaux, événements, interventions, contrôles, pesées et rendez-vous enregistrés "
                     "seront effacés définitivement.\rCONFIRMEZ-VOUS LA REINITIALISATION ?",
                     "Initialisation des Fichiers d'enregistrements", ui::Icone::Critique))
    return;
  if (const Resultat r = korvel::initialiserFichiersEnregistrements(); !r) ui::erreur(this, q(r.message));
  Recharge();
}

void Agenda::imprimerAgenda() { ui::afficher(ui::noms::kAgendaImpression); }

void Agenda::ouvrirNote(const QString& date) {
  // The note button can be clicked while no day is chosen.
  if (date.isEmpty()) return;
  // A null result means there is no note window to listen to.
  if (NoteDuJour* n = OuvrirNoteDuJour(date))
    connect(n, &NoteDuJour::noteEnregistree, this, [this](const QString&) { Recharge(); }, Qt::UniqueConnection);
}

void Agenda::rafraichirHorloge() {
  // Date and time come from one reading of the clock, so they agree with each other at midnight.
  const QDateTime t = QDateTime::currentDateTime();
  const std::string date = t.date().toString("dd/MM/yyyy").toStdString();
  horloge_->setText(q(nomJourComplet(numeroJourSemaine(date))) + q(date) + " " + t.time().toString("hh:mm:ss"));
}

void Agenda::quitter() {
  // The open windows' closing work runs first: an editor left open writes its list.
  ui::FermerFenetresOuvertes(objectName());
  terminer();
}

void Agenda::quitterParLogo() {
  // Uses the shared date set at loading. A failed update is shown but does not keep the program
  // open: quitter runs either way.
  if (const Resultat r = mettreAJourCategoriesJeunes(partage::DateDuJour.toStdString()); !r)
    ui::erreur(this, q(r.message) + "\rLes catégories des jeunes animaux n'ont pas toutes été mises à jour.");
  quitter();
}

}  // namespace korvel::app
