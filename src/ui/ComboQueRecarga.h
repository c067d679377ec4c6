#pragma once
// A combo whose change reloads what the window edits: the company, the
// service or the model of an editor. The window's handler of the change asks
// Permite() before it reloads; with work not saved the window asks whether
// to throw it away (Ventana::PuedeDescartarCambios), and "No" puts the combo
// back as the user found it, its text and item, without a signal: the
// handler then stops and the work stays.
//
//   m_empresa = new ComboQueRecarga(this, cmbEmpresa);
//   connect(cmbEmpresa, &QComboBox::currentIndexChanged, this, [this] {
//       if (m_empresa->Permite())
//           CargarGrilla();
//   });
//
// What the combo showed is taken when the user goes to change it (enters it,
// turns its wheel, presses its picker button) and after every change let
// through.

#include <QObject>
#include <QPointer>
#include <QString>

class QComboBox;
class Ventana;

class ComboQueRecarga : public QObject {
    Q_OBJECT
public:
    ComboQueRecarga(Ventana* ventana, QComboBox* combo);

    // Whether the change the combo shows may reload the window: true without
    // unsaved work or when the user lets it go; false when the combo was put
    // back, or shows what it showed and work is pending (nothing to reload).
    bool Permite();
    // What the combo shows now is what a "No" puts back.
    void Recordar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool Igual() const;
    void Reponer();

    QPointer<Ventana> m_ventana;
    QPointer<QComboBox> m_combo;
    QString m_texto;
    int m_indice = -1;
    bool m_rehusado = false;   // a "No" given in the change still being delivered
};
