#pragma once
// The lookup combo of the windows: a combo of "code description" items with
// its picker button ("..." or a picture). Ctrl+S on the combo or the button
// opens the grid picker of the combo's items ("Seleccionar") and puts the
// chosen line in the combo; typing, Enter and leaving the combo check the
// code as the window's options say. The combo and the button are the
// window's own named controls; this joins them:
//
//   cmbCalidad = Control<CuadroCombo>("cmbCalidad");
//   cmdSeleccionarCalidad = Control<QPushButton>("cmdSeleccionarCalidad");
//   auto* calidad = ComboBusqueda::Unir(cmbCalidad, cmdSeleccionarCalidad,
//       {.Titulo = "Calidades", .AlEscribir = ComboBusqueda::Validar::Codigo,
//        .Enter = ComboBusqueda::ConEnter::Valida, .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
//   connect(calidad, &ComboBusqueda::Elegido, this, ...);
//
// What a window does besides (loading what hangs on the choice) it connects
// to Elegido and Vaciado, or to the combo's own signals.

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include "platform/CuadroCombo.h"

class ComboBusqueda : public QObject {
    Q_OBJECT
public:
    // Ctrl+S on the combo: on the key's release, on its press (the key goes
    // no further), or not at all (only the button).
    enum class Atajo { AlSoltar, AlPulsar, Ninguno };
    // How a text is checked: not at all, the code must be an item
    // (ComboValidarCodigo), or an empty text passes too (ComboValidarCodigoOpcional).
    // While the user types, his text stays; once he leaves the combo, a
    // typed code of an item shows that item's text.
    enum class Validar { Nada, Codigo, Opcional };
    // Enter on the combo: nothing of its own, the code checked, or the first
    // item holding the text selected.
    enum class ConEnter { Nada, Valida, BuscaTexto };
    // Leaving the combo for another control of the window.
    enum class Salida { Nada, VaciaSiInvalido };

    struct Opciones {
        QString Titulo;                     // the picker's column title
        bool ModoGrafico = true;            // the picker's picture buttons
        QString Ayuda;                      // the combo's tooltip
        QString AyudaBoton;                 // the button's
        QIcon Icono;                        // the button's picture; "..." without one
        Atajo CtrlS = Atajo::AlSoltar;
        Validar AlEscribir = Validar::Nada;
        ConEnter Enter = ConEnter::Nada;
        bool EnterRetieneFoco = true;       // Enter goes no further (the focus stays)
        Salida AlSalir = Salida::Nada;
        // After the picker: the text is put without the combo's signals and
        // checked as AlEscribir says (Opcional when it says nothing).
        bool ElegirEnSilencio = false;
        bool FocoAlCombo = false;           // the focus back on the combo
    };

    // Joins the combo and its button (either may be null: a combo without
    // button, or a button whose combo the window handles). The answer lives
    // as long as the combo (or the button).
    static ComboBusqueda* Unir(CuadroCombo* combo, QPushButton* boton, const Opciones& opciones);
    // The one of a combo, when it has one.
    static ComboBusqueda* De(const CuadroCombo* combo);

    // The look of a picker button: its picture or "...", a narrow fixed
    // width, reached by Tab, never the default button.
    static void DarFormaBoton(QPushButton* boton, const QString& ayuda = QString(), const QIcon& icono = QIcon());

    CuadroCombo* Combo() const { return m_combo; }
    QPushButton* Boton() const { return m_boton; }
    const Opciones& Comportamiento() const { return m_opciones; }

    // Opens the picker and puts the choice in the combo; cancelled, the
    // combo keeps its text.
    void Seleccionar();

Q_SIGNALS:
    // After a line was chosen in the picker: its text.
    void Elegido(const QString& texto);
    // Leaving emptied a text that is not an item.
    void Vaciado();

private:
    ComboBusqueda(CuadroCombo* combo, QPushButton* boton, const Opciones& opciones);
    void Conectar();
    bool ValidarTexto(Validar como) const;

    QPointer<CuadroCombo> m_combo;
    QPointer<QPushButton> m_boton;
    Opciones m_opciones;
    bool m_validando = false;
};
