#pragma once
// The company combo over a candidate list: choosing a company of the list
// (picking an item, typing its code, Enter on a part of its text, or the
// picker of Ctrl+S and the button) asks for the list of that company once;
// a text that is no company empties the list. A click on an item that does
// not check, and leaving the combo with such a text, say "Debe seleccionar
// una empresa válida" and clear it.
//
//   auto* empresa = new ComboEmpresaCandidatos(cmbEmpresa, cmdSeleccionarEmpresa);
//   connect(empresa, &ComboEmpresaCandidatos::Elegida, this, [this] { CargarCandidatos(); });
//   connect(empresa, &ComboEmpresaCandidatos::Vaciada, this, [this] { grdConductores->SetMaxRows(0); });
//   empresa->Poner(Empresa);

#include <QObject>
#include <QString>

class CuadroCombo;
class QPushButton;

class ComboEmpresaCandidatos : public QObject {
    Q_OBJECT
public:
    ComboEmpresaCandidatos(CuadroCombo* combo, QPushButton* boton);

    // Puts a company in as the caller gives it; when its code is an item,
    // selects it (Elegida follows). False when it is none.
    bool Poner(const QString& empresa);
    // The list was loaded or emptied by the window: the next choice of the
    // same company asks again.
    void Olvidar() { m_elegida.clear(); }

Q_SIGNALS:
    void Elegida();
    void Vaciada();

private:
    void Verificar();
    void Clic();
    void Salida();
    void DesdeSelector(const QString& elegido);

    CuadroCombo* m_combo;
    QString m_elegida;
    bool m_ocupado = false;
};
