// The model editor's fields: the lookup combos with their pickers and the
// consequences of some of them (legal quality proposed, province for
// provincial services, meal types locked when what they were given for
// changes), the journey grid and its warning, "Se anuncia a", the code
// check and help, the operator id.
#include "frmModelosABM4.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "ui/ImagenesPlanificacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/ComboBusqueda.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"

namespace {
namespace frmModelosABM4_CamposInterno {

// What each lookup combo answers to (the editor's event table).
struct Comportamiento {
    CuadroCombo* combo;
    // Null where a combo has no picker button, as in the cmbCatering row.
    QPushButton* selector;
    const char* titulo;
    const char* ayuda;
    // Turns on the code check while the user types. It is false for cmbRecorrido, whose code is
    // checked in the index handler of ConectarCampos instead.
    bool validaAlCambiar;
    ComboBusqueda::ConEnter enter;
    bool ctrlS;
    // Decides two things: that an invalid text is emptied on leaving, and that SalidaCombo gets
    // connected to the combo's LostFocus.
    bool limpiaAlSalir;
};

} // namespace frmModelosABM4_CamposInterno
} // namespace

// Needs the window's widgets to exist already, since the table copies their pointers. Run it once
// per window: a second run would connect the lambdas again, and a journey change, for example,
// would load the grid and warn twice.
void frmModelosABM4::ConectarCampos()
{
    namespace I = frmModelosABM4_CamposInterno;
    using C = I::Comportamiento;
    using E = ComboBusqueda::ConEnter;
    Opciones.Enter = TeclaEnter::PasaAlSiguiente;
    const C tabla[] = {
        {cmbCalidad, cmdSeleccionarCalidad, "Calidades", "CTRL-S para la selección de calidades", true, E::Valida, true, true},
        {cmbCalidadLegal, cmdSeleccionarCalidadLegal, "Calidades Legales", "CTRL-S para la selección de categoría servicio",
         true, E::Valida, true, true},
        {cmbServiciosTLegal, cmdSeleccionServiciosTLegal, "Servicios tipo legal",
         "CTRL-S para la selección de tipo servicio legal", true, E::Valida, true, true},
        {cmbServicioTipo, cmdSeleccionarServiciotipo, "Tipo de Servicio", "CTRL-S para la selección de tipo de servicio", true,
         E::Valida, true, true},
        {cmbProvincia, cmdSeleccionarProvincia, "Provincias", "CTRL-S para la selección de provincia", true, E::Valida, true,
         true},
        {cmbRecorrido, cmdSeleccionarRecorrido, "Recorridos", "CTRL-S para la selección de recorrido", false, E::Valida, true,
         true},
        {cmbPlanoMicro, cmdSeleccionarPlanoMicro, "Planos Micros", "CTRL-S para la selección de plano de micro", true,
         E::Valida, true, true},
        {cmbEmpresaTransportista, cmdSeleccionarEmpresaTransportista, "Empresas Transportistas",
         "CTRL-S para la selección de empresa transportista", true, E::Valida, true, true},
        {cmbPlantillas, cmdSeleccionarPlantilla, "Plantillas", "CTRL-S para la selección de planilla de reintegros", true,
         E::Valida, true, true},
        {cmbInfoPlantillas, cmdSeleccionarInfoPlantillas, "Características del servicio",
         "CTRL-S para la selección de características de servicios", true, E::Valida, true, true},
        {cmbLineas, cmdSeleccionarLineas, "Lineas", "CTRL-S para la selección de linea", true, E::Valida, true, true},
        {cmbPool, cmdSeleccionarPool, "Pool", "CTRL-S para la selección de pool", true, E::BuscaTexto, true, true},
        {cmbClasesServicios, cmdSeleccionarClasesServicios, "Clases de Servicios",
         "CTRL-S para la selección de características de servicios", false, E::Nada, true, false},
        {cmbGruposServicios, cmSeleccionarGruposServicios, "Grupos de Servicios",
         "CTRL-S para la selección de características de servicios", false, E::Nada, false, false},
        {cmbTipoTarifa, cmdSeleccionarTarifarioTipo, "Tarifario Tipo", "", false, E::Nada, false, false},
        {cmbCatering, nullptr, "", "", false, E::Nada, false, true},
    };
    for (const C& c : tabla) {
        // Joined before the LostFocus connection below, because SalidaCombo counts on an invalid
        // code being already emptied and Qt runs slots in the order they were connected.
        ComboBusqueda* busqueda = ComboBusqueda::Unir(
            c.combo, c.selector,
            {.Titulo = QString::fromUtf8(c.titulo),
             .Ayuda = QString::fromUtf8(c.ayuda),
             .Icono = ImagenesPlanificacion::Selector(),
             .CtrlS = c.ctrlS ? ComboBusqueda::Atajo::AlSoltar : ComboBusqueda::Atajo::Ninguno,
             .AlEscribir = c.validaAlCambiar ? ComboBusqueda::Validar::Codigo : ComboBusqueda::Validar::Nada,
             .Enter = c.enter,
             .AlSalir = c.limpiaAlSalir ? ComboBusqueda::Salida::VaciaSiInvalido : ComboBusqueda::Salida::Nada});
        // The lambda copies the combo pointer; a reference to the row would dangle, as the table
        // is local and the signal arrives long after this method has returned.
        if (c.limpiaAlSalir)
            connect(c.combo, &CuadroCombo::LostFocus, this, [this, combo = c.combo] { SalidaCombo(combo); });
        if (c.combo == cmbRecorrido) {
            connect(busqueda, &ComboBusqueda::Elegido, this, &frmModelosABM4::CargarGrillaRecorrido);
            connect(busqueda, &ComboBusqueda::Vaciado, this, [this] { grdRecorrido->SetMaxRows(0); });
        }
    }

    // What some of them change in other fields.
    connect(cmbCalidad, &QComboBox::currentIndexChanged, this, [this](int indice) {
        // The proposal is made only while creating. On an existing model a change of quality
        // leaves the legal quality as it is, and so does index -1, which means no item is
        // selected.
        if (indice >= 0 && TipoOperacion == 0)
            SugerirCalidadLegal();
    });
    // Typing and picking from the list arrive by different signals, so both lead to
    // HabilitarProvincia. While the typed text is not a valid code the province keeps its present
    // state.
    connect(cmbServicioTipo, &QComboBox::editTextChanged, this, [this] {
        if (FuncionesVarias::ComboValidarCodigo(cmbServicioTipo))
            HabilitarProvincia();
    });
    connect(cmbServicioTipo, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0)
            HabilitarProvincia();
    });
    connect(cmbRecorrido, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice < 0)
            return;
        FuncionesVarias::ComboValidarCodigo(cmbRecorrido);
        // While Cargando is set, a change made by code must not reach CargarGrillaRecorrido, which
        // would query again and, with the code box locked, warn about a journey change the user
        // never made.
        if (!Cargando)
            CargarGrillaRecorrido();
    });

    connect(grdRecorrido, &vaSpread::DblClick, this, [this](int, int fila) {
        // Row 0 is the heading. "Parada" is the title that CargarGrillaRecorrido writes over the
        // "Descripcion" column, so the two names have to change together. The stop's name replaces
        // the whole text rather than being added to it.
        if (fila > 0)
            txtComentario->setPlainText(
                FuncionesVarias::GrillaDatoLeer(grdRecorrido, QStringLiteral("Parada"), fila).value_or(QString()));
    });
    connect(cmdVerSeAnunciaA[0], &QPushButton::clicked, this, [this] {
        ExpandirSeAnunciaA(true);
        if (txtComentario->isEnabled() && txtComentario->isVisible())
            txtComentario->setFocus();
    });
    connect(cmdVerSeAnunciaA[1], &QPushButton::clicked, this, [this] {
        ExpandirSeAnunciaA(false);
        if (txtComentario->isEnabled() && txtComentario->isVisible())
            txtComentario->setFocus();
    });
    connect(txtComentario, &QPlainTextEdit::textChanged, this, [this] {
        NEEDED1::QuitarEnter(txtComentario);
        // Read after QuitarEnter, since that call works on the box itself and an earlier copy
        // could be out of date.
        const QString texto = txtComentario->toPlainText();
        // Drops ~ and ' from typed or pasted text: "Retiro~'A'" becomes "RetiroA". setPlainText
        // fires textChanged again, but the second pass finds neither character and stops there. It
        // also sends the cursor to the start, hence the move to the end.
        if (texto.contains(u'~') || texto.contains(u'\'')) {
            QString limpio = texto;
            limpio.remove(u'~').remove(u'\'');
            txtComentario->setPlainText(limpio);
            txtComentario->moveCursor(QTextCursor::End);
        }
    });
    connect(cmdMostrarAyuda, &QPushButton::clicked, this, &frmModelosABM4::MostrarAyudaCodigos);
    // Only digits make the operator id; Backspace still erases.
    txtIdOperador->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtIdOperador));
    // Pairing or unpairing the return changes whether the journey may be edited, so the rule is
    // evaluated again on each change of the return code.
    connect(fpVueltaCodigo, &QLineEdit::textChanged, this, &frmModelosABM4::HabilitarModificarRecorrido);
    for (QWidget* w : {static_cast<QWidget*>(txtComentario), static_cast<QWidget*>(txtCodigo),
                       static_cast<QWidget*>(txtIdOperador)})
        w->installEventFilter(this);
}

// When another window is activated, focusWidget() still names the field that had the focus, so the
// test against objeto tells that case from a move within this window. The event is always passed
// on to the base class.
bool frmModelosABM4::eventFilter(QObject* objeto, QEvent* evento)
{
    // Leaving a field for another field of the window (not the window for another).
    if (evento->type() == QEvent::FocusOut && focusWidget() != objeto) {
        if (objeto == txtComentario)
            ExpandirSeAnunciaA(false);
        else if (objeto == txtCodigo && txtCodigo->isEnabled())
            VerificarCodigoExistente();
        else if (objeto == txtIdOperador && !txtIdOperador->text().isEmpty())
            txtIdOperador->setText(txtIdOperador->text().rightJustified(5, u'0'));
    }
    return Ventana::eventFilter(objeto, evento);
}

void frmModelosABM4::SalidaCombo(CuadroCombo* combo)
{
    // The lookup combo has emptied a code that is no item.
    if (focusWidget() == combo)
        return;
    // Just the three combos that ReglaViandas compares matter here, and only when modifying, as a
    // new model has no original values to differ from.
    if (TipoOperacion == 1 && (combo == cmbCalidad || combo == cmbPlanoMicro || combo == cmbRecorrido))
        ReglaViandas();
}

// Meal types stay editable only while journey, seat map and quality all match the values the model
// came with. Going back to the original values enables the button again, given the permission. The
// whole text is compared, not just the code, so the originals must be in the same form as the
// combo texts; outer spaces don't count.
void frmModelosABM4::ReglaViandas()
{
    const bool iguales = cmbRecorrido->currentText().trimmed() == RecorridoOriginal.trimmed()
                      && cmbPlanoMicro->currentText().trimmed() == PlanoOriginal.trimmed()
                      && cmbCalidad->currentText().trimmed() == CalidadOriginal.trimmed();
    CmdTiposViandas->setEnabled(iguales && PermisoItemVianda);
}

void frmModelosABM4::SugerirCalidadLegal()
{
    ClsAplicacion* app = Aplicacion();
    // If the query fails, the legal quality already in the combo is kept.
    if (!app->ConsultarSQL(
            Llamada(QStringLiteral("Calidad_Calidades_Legales")).Texto(cmbCalidad->currentText()).Texto(app->Empresa)))
        return;
    // Builds the text as code, space, description: "SC " and "Semicama" give "SC Semicama". If
    // that is not a valid entry of the combo, it is emptied again so that no unknown legal quality
    // remains.
    cmbCalidadLegal->setEditText(app->Campo(QStringLiteral("Codigo")).trimmed() + QLatin1Char(' ')
                                 + app->Campo(QStringLiteral("Descripcion")).trimmed());
    if (!FuncionesVarias::ComboValidarCodigo(cmbCalidadLegal))
        cmbCalidadLegal->setEditText(QString());
}

void frmModelosABM4::HabilitarProvincia()
{
    // Only service type code P, in either case, opens the province. For other codes the text is
    // cleared too, so a province chosen earlier does not stay behind in a locked combo.
    const bool provincial = FuncionesVarias::ComboObtenerCodigo(cmbServicioTipo).toUpper() == QLatin1String("P");
    cmbProvincia->setEnabled(provincial);
    cmdSeleccionarProvincia->setEnabled(provincial);
    if (!provincial)
        cmbProvincia->setEditText(QString());
}

void frmModelosABM4::CargarGrillaRecorrido()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Aplicacion()->CargarSQL(grdRecorrido,
                                   Llamada(QStringLiteral("Modelos_Recorrido_Grilla2"))
                                       .Texto(Empresa)
                                       .Texto(cmbRecorrido->currentText())
                                       .Texto(fpHora->Value()),
                                   false, true);
    QString cabecera = QStringLiteral("Descripcion");
    // Without a "Descripcion" column the headings are left alone, and the double click on the grid
    // then has no "Parada" column to read.
    if (const int col = FuncionesVarias::GrillaBuscarColumna(grdRecorrido, cabecera); col > 0) {
        grdRecorrido->SetText(col, 0, QStringLiteral("Parada"));
        grdRecorrido->SetColWidth(col, 29.5);
    }
    // Restored before the message, so the user does not face it with a wait cursor. Override
    // cursors stack, so any early return added above would have to restore it as well.
    QApplication::restoreOverrideCursor();
    // Applies when the code box is locked. The button for disabling stops is switched off, and
    // nothing in this method turns it on again, even if the first journey is picked once more.
    if (!txtCodigo->isEnabled()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La modificacion del camino liberará las paradas inhabilitadas"));
        cmdInhabilitarParadas->setEnabled(false);
    }
}

void frmModelosABM4::ExpandirSeAnunciaA(bool expandir)
{
    const int linea = txtComentario->fontMetrics().lineSpacing() + 2 * txtComentario->frameWidth()
                    + 2 * int(txtComentario->document()->documentMargin());
    const int alto = FuncionesVarias::TwipsAPixeles(expandir ? 1290 : 315, this, Qt::Vertical);
    // The line height is a floor for large fonts. At 96 dpi, 1290 and 315 twips are 86 and 21
    // pixels; with a linea of 25, the open box takes max(86, 75) = 86 and the folded one max(21,
    // 25) = 25.
    txtComentario->setFixedHeight(std::max(alto, expandir ? 3 * linea : linea));
    txtComentario->setLineWrapMode(expandir ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    txtComentario->setVerticalScrollBarPolicy(expandir ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    txtComentario->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Exactly one of the two buttons is shown: the first opens the box, the second folds it.
    cmdVerSeAnunciaA[0]->setVisible(!expandir);
    cmdVerSeAnunciaA[1]->setVisible(expandir);
}

void frmModelosABM4::MostrarAyudaCodigos()
{
    FuncionesVarias::MostrarGrillaAyuda(Llamada(QStringLiteral("Servicios_Ayuda_Codigos")).Texto(Empresa),
                                        QStringLiteral("Códigos Ingresados"));
    // The help list does not fill in the code here; the focus just returns to the box, when it can
    // take it, for the user to type.
    if (txtCodigo->isEnabled())
        txtCodigo->setFocus();
}
