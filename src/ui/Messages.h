#pragma once
// The one service through which windows show messages: critical messages, Yes/No confirmations
// and the beep. Tests install a scripted responder so that no modal box ever blocks them.
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QMessageBox;
class QWidget;

namespace korvel::ui {

enum class Icone { Critique, Exclamation, Information };

struct MessageAffiche {
  QString texte;
  QString titre;
  Icone icone = Icone::Critique;
  bool question = false;
};

class ServiceMessages {
 public:
  virtual ~ServiceMessages() = default;
  // A message box with OK.
  virtual void afficher(QWidget* parent, const MessageAffiche& m) = 0;
  // A Yes/No box with the second button as default; true for Yes.
  virtual bool demanderOuiNon(QWidget* parent, const MessageAffiche& m) = 0;
  virtual void bip() = 0;
};

// The message box the program's own service shows (OK, or Yes/No with No as default when
// `m.question`): French buttons, a caption and a close box, no minimize or maximize button.
std::unique_ptr<QMessageBox> boiteMessage(QWidget* parent, const MessageAffiche& m);

// The service in use (the real message boxes unless a test installed another).
ServiceMessages& messages();
void installerServiceMessages(std::unique_ptr<ServiceMessages> service);

// Shortcuts used by the windows.
void erreur(QWidget* parent, const QString& texte, const QString& titre = {});
// A refusal: the message over the control's window, then the keyboard focus back in the refused
// control, its window brought to the front and made active (once the message box is gone, which
// would otherwise leave the focus to whatever window lies behind).
void refuser(QWidget* controle, const QString& texte, const QString& titre = {}, Icone icone = Icone::Critique);
// Gives `controle` the focus in its own window, made active; again once the events under way
// (a closing message box) have run.
void donnerFocus(QWidget* controle);
bool confirmer(QWidget* parent, const QString& texte, const QString& titre, Icone icone = Icone::Exclamation);
void bip();

// Answers queued by a test; every message shown is logged.
class ReponsesScriptees : public ServiceMessages {
 public:
  void afficher(QWidget*, const MessageAffiche& m) override {
    journal.push_back(m);
    if (apresMessage) apresMessage();
  }
  bool demanderOuiNon(QWidget*, const MessageAffiche& m) override {
    journal.push_back(m);
    if (apresMessage) apresMessage();
    if (reponses.empty()) return false;
    const bool r = reponses.front();
    reponses.pop_front();
    return r;
  }
  void bip() override { ++bips; }

  std::deque<bool> reponses;  // answers to the next questions, No when none is left
  // Runs as each box is answered: what the desktop does when a box closes (it may make another
  // window active).
  std::function<void()> apresMessage;
  std::vector<MessageAffiche> journal;
  int bips = 0;
};

}  // namespace korvel::ui
