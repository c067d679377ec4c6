/*
 * Keeps two combos and their "all" boxes in agreement: a valid choice unticks the box, while
 * ticking it, or leaving an invalid text, empties the combo. The company drives the office, since
 * each reload of the offices goes back to all of them. Changes made by the code itself mostly run
 * with signals blocked, so that one handler does not set off another. Iniciar searches the company
 * combo, so its items must be loaded first.
 */
#include "FiltroGuardias.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/TeclasVb.h"
#include "ui/ComboBusqueda.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/Ventana.h"

FiltroGuardias::FiltroGuardias(Ventana* ventana, const Controles& controles)
    : QObject(ventana), m_ventana(ventana), c(controles)
{
    for (CuadroCombo* combo : {c.Empresa, c.Oficina}) {
        auto* busqueda = ComboBusqueda::Unir(
            combo, combo == c.Empresa ? c.SeleccionarEmpresa : c.SeleccionarOficina,
            {.Titulo = c.Titulo,
             .Ayuda = QStringLiteral("CTRL-S para la selección de empresas"),
             .AyudaBoton = QStringLiteral("Selección de empresas (CTRL-S sobre el combo)"),
             .AlEscribir = ComboBusqueda::Validar::Opcional,
             .Enter = ComboBusqueda::ConEnter::BuscaTexto});
        // Typed letters become capitals.
        connect(combo, &CuadroCombo::KeyPress, this, [combo](int* codigo) {
            const int mayuscula = NEEDED1::TeclaMayuscula(*codigo);
            if (mayuscula == *codigo || !combo->lineEdit())
                return;
            *codigo = 0;
            combo->lineEdit()->insert(Plataforma::CaracterAnsiVb(mayuscula));
        });
        if (combo == c.Empresa)
            connect(busqueda, &ComboBusqueda::Elegido, this, [this](const QString& texto) {
                // Both texts must be empty: a picker closed without a choice over a combo that
                // still holds a company emits nothing.
                if (texto.trimmed().isEmpty() && c.Empresa->currentText().trimmed().isEmpty())
                    Q_EMIT EmpresaVaciada();
            });
    }
    // An index of -1 is a combo being emptied, not a choice, and is left to the code that empties
    // it.
    connect(c.Empresa, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0 && !m_limpiando)
            EmpresaElegida();
    });
    connect(c.Oficina, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0 && !m_limpiando)
            OficinaElegida();
    });
    connect(c.Empresa, &CuadroCombo::LostFocus, this, &FiltroGuardias::SalirEmpresa);
    connect(c.Oficina, &CuadroCombo::LostFocus, this, &FiltroGuardias::SalirOficina);
    connect(c.TodasEmpresas, &QCheckBox::toggled, this, &FiltroGuardias::TodasEmpresas);
    connect(c.TodasOficinas, &QCheckBox::toggled, this, &FiltroGuardias::TodasOficinas);
}

// Besides what is visible, this switches where Oficina takes its answer from. Neither text is
// copied to the other, so the combo and the label may hold different offices.
void FiltroGuardias::PermitirCambiarOficina(bool permite)
{
    m_cambiaOficina = permite;
    c.Oficina->setVisible(permite);
    c.SeleccionarOficina->setVisible(permite);
    c.TodasOficinas->setVisible(permite);
    c.OficinaFija->setVisible(!permite);
}

// The order matters: the offices depend on the company, and CargarOficinas empties the office and
// ticks its box, so the session's agency can only be set after it.
void FiltroGuardias::Iniciar()
{
    ClsAplicacion& app = *m_ventana->Aplicacion();
    // The user's company, chosen whole, and its offices; none: every company.
    const int empresa = CuadroCombo::BuscarCodigo(c.Empresa, app.Empresa);
    {
        // Without the blocker EmpresaElegida would load the offices here, and CargarOficinas below
        // would query them a second time.
        const QSignalBlocker silencio(c.Empresa);
        c.Empresa->setCurrentIndex(empresa);
        c.Empresa->setEditText(empresa >= 0 ? c.Empresa->itemText(empresa) : QString());
    }
    Marcar(c.TodasEmpresas, empresa < 0);
    CargarOficinas();
    {
        const QSignalBlocker silencio(c.Oficina);
        c.Oficina->setEditText(app.Agencia);
        const int i = CuadroCombo::BuscarCodigo(c.Oficina, app.Agencia);
        if (i >= 0) {
            c.Oficina->setCurrentIndex(i);
            c.Oficina->setEditText(c.Oficina->itemText(i));
        } else {
            c.Oficina->setEditText(QString());
        }
    }
    Marcar(c.TodasOficinas, c.Oficina->currentText().isEmpty());
    // The label falls back to the bare agency. With agency 12 missing from the list, the combo
    // stays empty and its box ticked, but the label shows 12; Oficina then gives 12 to a user who
    // may not choose, and an empty text to one who may.
    c.OficinaFija->setText(c.Oficina->currentText().isEmpty() ? app.Agencia : c.Oficina->currentText());
}

QString FiltroGuardias::Oficina() const { return m_cambiaOficina ? c.Oficina->currentText() : c.OficinaFija->text(); }

QString FiltroGuardias::Empresa() const { return c.Empresa->currentText(); }

void FiltroGuardias::Marcar(QCheckBox* casilla, bool marcada)
{
    // A toggled signal here would run TodasEmpresas or TodasOficinas, which empty combos, query
    // again or move the focus.
    const QSignalBlocker silencio(casilla);
    casilla->setChecked(marcada);
}

// Leaves no office chosen and the box ticked, whatever was there before; a caller that wants an
// office sets it afterwards.
void FiltroGuardias::CargarOficinas()
{
    ClsAplicacion& app = *m_ventana->Aplicacion();
    bool sinCache = false;
    {
        const QSignalBlocker silencio(c.Oficina);
        app.ComboCargarSQL(Llamada(QStringLiteral("Agencias_Trafico_Cb2")).Texto(app.Empresa).Texto(app.Legajo)
                               .Texto(c.Empresa->currentText()),
                           c.Oficina, sinCache);
        c.Oficina->setEditText(QString());
    }
    Marcar(c.TodasOficinas, true);
}

void FiltroGuardias::EmpresaElegida()
{
    // A blank or invalid company only ticks the box; the text is cleared later, in SalirEmpresa,
    // and the offices are not touched.
    if (c.Empresa->currentText().trimmed().isEmpty() || !FuncionesVarias::ComboValidarCodigoOpcional(false, c.Empresa)) {
        Marcar(c.TodasEmpresas, true);
        return;
    }
    Marcar(c.TodasEmpresas, false);
    CargarOficinas();
}

void FiltroGuardias::SalirEmpresa()
{
    if (m_limpiando)
        return;
    if (c.Empresa->currentText().trimmed().isEmpty() || !FuncionesVarias::ComboValidarCodigoOpcional(false, c.Empresa)) {
        // The blocker silences the combo's own signals; the flag also turns away the handlers of
        // this class if they are entered while the combo is being emptied.
        m_limpiando = true;
        {
            const QSignalBlocker silencio(c.Empresa);
            c.Empresa->setCurrentIndex(-1);
            c.Empresa->setEditText(QString());
        }
        m_limpiando = false;
        // With the box already ticked there is no second query.
        if (!c.TodasEmpresas->isChecked()) {
            Marcar(c.TodasEmpresas, true);
            CargarOficinas();
        }
    }
}

void FiltroGuardias::TodasEmpresas(bool marcada)
{
    if (marcada) {
        {
            // The combo is emptied before the offices are loaded because CargarOficinas sends its
            // text as the company.
            const QSignalBlocker silencio(c.Empresa);
            c.Empresa->setCurrentIndex(-1);
            c.Empresa->setEditText(QString());
        }
        CargarOficinas();
        return;
    }
    // Unticking the box proposes the session's company, here with signals on, so that whatever
    // listens to the text reacts as if it had been typed.
    if (c.Empresa->currentText().isEmpty())
        c.Empresa->setEditText(m_ventana->Aplicacion()->Empresa);
    if (c.Empresa->isVisible())
        c.Empresa->setFocus();
}

void FiltroGuardias::OficinaElegida()
{
    if (!FuncionesVarias::ComboValidarCodigoOpcional(false, c.Oficina) || c.Oficina->currentText().trimmed().isEmpty()) {
        const QSignalBlocker silencio(c.Oficina);
        c.Oficina->setEditText(QString());
        Marcar(c.TodasOficinas, true);
        return;
    }
    // No other control depends on the office, so a valid choice needs no reload, unlike a company.
    Marcar(c.TodasOficinas, false);
}

void FiltroGuardias::SalirOficina()
{
    if (m_limpiando)
        return;
    if (c.Oficina->currentText().trimmed().isEmpty() || !FuncionesVarias::ComboValidarCodigoOpcional(false, c.Oficina)) {
        m_limpiando = true;
        {
            const QSignalBlocker silencio(c.Oficina);
            c.Oficina->setCurrentIndex(-1);
            c.Oficina->setEditText(QString());
        }
        m_limpiando = false;
        Marcar(c.TodasOficinas, true);
    }
}

void FiltroGuardias::TodasOficinas(bool marcada)
{
    if (marcada) {
        const QSignalBlocker silencio(c.Oficina);
        c.Oficina->setCurrentIndex(-1);
        c.Oficina->setEditText(QString());
        return;
    }
    // The box may not stay unticked over an empty combo: the session's agency is selected if the
    // list has it, which runs OficinaElegida, and otherwise the box is ticked again.
    if (c.Oficina->currentText().isEmpty()) {
        const QString agencia = m_ventana->Aplicacion()->Agencia;
        const int i = CuadroCombo::BuscarCodigo(c.Oficina, agencia);
        if (i >= 0)
            c.Oficina->setCurrentIndex(i);
        else
            Marcar(c.TodasOficinas, true);
    } else if (c.Oficina->isVisible()) {
        c.Oficina->setFocus();
    }
}

#include "moc_FiltroGuardias.cpp"
