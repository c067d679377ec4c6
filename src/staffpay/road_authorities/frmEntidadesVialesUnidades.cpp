/*
 * Edits the road-authority cards of one bus and stores them together. The bus comes from the
 * opener (AsignaDirecto) or from BuscarInterno; CargarTarjetas then reads its data and its cards,
 * finds the columns and types the rows. Rows are added and removed in the grid, where the hidden
 * columns Guardado and VinculacionId tell stored cards from new ones. Aceptar runs Grabar, which
 * checks, removes and stores in that order and can be repeated after a failure. The column
 * positions in m_col are valid only after BuscarColumnas.
 */
#include "frmEntidadesVialesUnidades.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

#include "VencimientoTarjeta.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "staffpay/vouchers/GrillaVales.h"
#include "staffpay/road_authorities/EleccionInterno.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmEntidadesVialesUnidadesInterno {
const QString kSinInterno = QStringLiteral("Debe seleccionar un Interno Valido");

void Aviso(const QString& texto) { Plataforma::MsgBox(texto, vb::vbExclamation); }

// A ticked cell reads "1"; anything else, an empty cell too, counts as not ticked.
bool Marcada(const QString& texto) { return texto.trimmed() == QLatin1String("1"); }
} // namespace frmEntidadesVialesUnidadesInterno
} // namespace

frmEntidadesVialesUnidades::frmEntidadesVialesUnidades(QWidget* padre)
    : Ventana(padre, QStringLiteral("Organismos Viales - Vinculación Unidades"))
{
    fpInterno = Control<fpText>("fpInterno");
    fpInterno->setMaximumWidth(120);
    lblInterno = Control<QLabel>("lblInterno");
    lblInterno->setFrameShape(QFrame::StyledPanel);
    grdTarjetas = Control<vaSpread>("grdTarjetas");
    grdTarjetas->SetMaxRows(0);
    grdTarjetas->SetMaxCols(0);
    grdTarjetas->SetOperationMode(ModoOperacion::Normal);
    grdTarjetas->SetSelectBlockOptions(0);
    grdTarjetas->setMinimumSize(760, 260);
    chkMultiple = Control<QCheckBox>("chkMultiple", QStringLiteral("Múltiples Unidades"));
    cmdAgregarItem = Control<QPushButton>("cmdAgregarItem");
    cmdAgregarItem->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    cmdAgregarItem->setToolTip(QStringLiteral("Agregar"));
    cmdQuitarItem = Control<QPushButton>("cmdQuitarItem");
    cmdQuitarItem->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    cmdQuitarItem->setToolTip(QStringLiteral("Quitar"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));

    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Fila({"Interno", fpInterno, F::Control(lblInterno).Estira(1)}),
                               F::Fila({F::Control(grdTarjetas).Estira(1), F::Columna({cmdAgregarItem, cmdQuitarItem, F::Estirar()})}).Estira(1),
                               F::Botones({chkMultiple}, {cmdAceptar, cmdSalir})}));
    resize(880, 420);

    connect(fpInterno, &QLineEdit::returnPressed, this, &frmEntidadesVialesUnidades::BuscarInterno);
    connect(cmdAgregarItem, &QPushButton::clicked, this, &frmEntidadesVialesUnidades::AgregarItem);
    connect(cmdQuitarItem, &QPushButton::clicked, this, &frmEntidadesVialesUnidades::QuitarItem);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmEntidadesVialesUnidades::Aceptar);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    // The caption tells what Aceptar will do: in the many-units mode it saves and leaves the
    // window open for another bus.
    connect(chkMultiple, &QCheckBox::toggled, this,
            [this](bool multiple) { cmdAceptar->setText(multiple ? QStringLiteral("&Aplicar") : QStringLiteral("&Aceptar")); });
    connect(grdTarjetas, &vaSpread::Change, this, &frmEntidadesVialesUnidades::AlCambiar);
    // The authority is checked on leaving the cell as well as on its change. A repeated one is
    // emptied the first time, so the second check finds an empty cell and gives no second message.
    connect(grdTarjetas, &vaSpread::LeaveCell, this, [this](int col, int fila, int, int, bool*) {
        if (col == m_col.Organismo && fila > 0)
            OrganismoRepetido(fila);
    });
    // The cards edited or added and not accepted are lost by leaving; the unit
    // looked for and the many-units mode only pick what is edited.
    VigilarCambios({grdTarjetas});
    NoSonCambios({fpInterno, chkMultiple});
}

// The opener's properties must be in place by now. In the direct mode the label is written before
// the cards are loaded, because CargarTarjetas refuses to go on with an empty label.
bool frmEntidadesVialesUnidades::Form_Load()
{
    FuncionesVarias::AgregarEmpresaAlTitulo(this, ChasisEmpresa.isEmpty() ? QStringLiteral("(Todas)") : ChasisEmpresa);
    VaciarGrilla();
    if (AsignaDirecto) {
        chkMultiple->hide();
        fpInterno->hide();
        lblInterno->setText(InternoNro + QStringLiteral(" - ") + InternoDominio + QStringLiteral(" (") + ChasisEmpresa + QStringLiteral(")"));
        CargarTarjetas();
    }
    NEEDED1::ConfigurarTexto(fpInterno, false);
    return true;
}

QString frmEntidadesVialesUnidades::Celda(int col, int fila) const { return GrillaVales::Texto(grdTarjetas, col, fila); }

void frmEntidadesVialesUnidades::Enfocar(int col, int fila)
{
    grdTarjetas->SetActiveCell(col, fila);
    grdTarjetas->setFocus();
}

void frmEntidadesVialesUnidades::VaciarGrilla()
{
    grdTarjetas->SetMaxRows(0);
}

// Finds the bus by the text typed, sets the label, m_chasis and m_empresa, and loads its cards. A
// failed search leaves the grid empty and the focus on the text, so the question about unsaved
// changes has to come before anything is emptied.
void frmEntidadesVialesUnidades::BuscarInterno()
{
    namespace I = frmEntidadesVialesUnidadesInterno;
    // Another bus replaces the cards being edited.
    if (!PuedeDescartarCambios())
        return;
    VaciarGrilla();
    const QString texto = fpInterno->text().trimmed();
    if (texto.isEmpty()) {
        I::Aviso(I::kSinInterno);
        fpInterno->setFocus();
        return;
    }
    ClsAplicacion& app = *Aplicacion();
    // With no company set the search goes through all of them; otherwise it stays within
    // ChasisEmpresa.
    const Llamada busqueda = ChasisEmpresa.isEmpty()
                                 ? Llamada(QStringLiteral("Internos_Get")).Texto(texto)
                                 : Llamada(QStringLiteral("Internos_Empresas_Get")).Texto(ChasisEmpresa).Texto(texto);
    app.ConsultarSQL(busqueda);
    // Several buses answer to the text, so the user picks one from a list; an empty answer means
    // none was picked.
    if (app.cantidad() > 1) {
        QString chasis;
        const QString elegido = EleccionInterno::EnGrilla(this, texto, ChasisEmpresa, chasis);
        if (elegido.isEmpty()) {
            I::Aviso(I::kSinInterno);
            fpInterno->setFocus();
            return;
        }
        lblInterno->setText(elegido);
        m_chasis = chasis;
        // The choice brings back a label and a chassis but no company. ChasisEmpresa may still be
        // empty here; CargarTarjetas then takes the company from the bus it reads.
        m_empresa = ChasisEmpresa;
    } else if (app.cantidad() == 1) {
        app.MoveFirst();
        lblInterno->setText(app.Campo(QStringLiteral("Descripcion")).trimmed());
        m_chasis = app.Campo(QStringLiteral("Chasis")).trimmed();
        m_empresa = app.Campo(QStringLiteral("Empresa")).trimmed();
    } else {
        I::Aviso(QStringLiteral("No existe ") + fpInterno->text());
        fpInterno->setFocus();
        return;
    }
    CargarTarjetas();
    fpInterno->clear();
}

// Positions are looked up by header after each load, so the code does not depend on the order of
// the columns. The users of m_col take a value above 0 as a column that exists.
void frmEntidadesVialesUnidades::BuscarColumnas()
{
    const auto col = [this](const char* nombre) { return GrillaVales::Columna(grdTarjetas, nombre); };
    m_col.Empresa = col("Empresa");
    m_col.Interno = col("Interno");
    m_col.Dominio = col("Dominio");
    m_col.Organismo = col("Organismo");
    m_col.Tarjeta = col("Nro.Tarjeta");
    m_col.Vencimiento = col("Vencimiento");
    m_col.Quitar = col("Quitar");
    m_col.Chasis = col("Chasis");
    m_col.OrganismoCodigo = col("OrganismoCodigo");
    m_col.Guardado = col("Guardado");
    m_col.VinculacionId = col("VinculacionId");
}

// Reads the cards of m_empresa and m_chasis. The call answers with two results: the first is the
// bus, the second its cards, which go straight to the grid.
void frmEntidadesVialesUnidades::CargarTarjetas()
{
    if (lblInterno->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una Unidad."));
        return;
    }
    if (AsignaDirecto) {
        // In the direct mode no search has set the bus, so it is taken from the opener's
        // properties, with the blanks at the end cut.
        QString chasis = InternoChasis;
        while (!chasis.isEmpty() && chasis.back().isSpace())
            chasis.chop(1);
        m_chasis = chasis;
        m_empresa = ChasisEmpresa;
    }
    ClsAplicacion& app = *Aplicacion();
    const Llamada tarjetas = Llamada(QStringLiteral("Organismos_Viales_Unidades_Grilla")).Texto(m_empresa).Texto(m_chasis);
    if (!app.ConsultarSQLMR(false, tarjetas, false) || app.cantidad() < 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Error al realizar la busqueda"));
        return;
    }
    app.MoveFirst();
    // Kept apart from the grid because AgregarItem writes these values into new rows, even when
    // the bus has no cards, and CompletarIdentificadores asks for the same bus again.
    m_busEmpresa = app.Campo(QStringLiteral("Empresa")).trimmed();
    m_busInterno = app.Campo(QStringLiteral("Interno")).trimmed();
    m_busDominio = app.Campo(QStringLiteral("Dominio")).trimmed();
    m_busChasis = app.Campo(QStringLiteral("Chasis")).trimmed();
    // Later searches keep to the company of the bus found.
    if (!AsignaDirecto) {
        ChasisEmpresa = m_busEmpresa;
        m_empresa = m_busEmpresa;
    }
    if (app.HayMasResultados())
        app.CargarSQLMR(grdTarjetas, false, false, Sentencia::Pendiente(), true);
    // The order matters: the format and the rows' types below use the positions found here.
    BuscarColumnas();
    FormatearGrilla();
    // Holds each stored card's full expiry by VinculacionId; those of the previous bus must go
    // before the new ones come in.
    m_vencimientoCargado.clear();
    const int filas = grdTarjetas->MaxRows();
    if (filas > 0) {
        // The authorities are read once and serve for every later bus of this window.
        if (m_organismos.isEmpty())
            CargarListaOrganismos();
        for (int fila = 1; fila <= filas; ++fila)
            TipoFilaGuardada(fila);
    }
    for (int fila = 1; fila <= filas; ++fila) {
        // The full date is remembered before the cell is cut to two digits: "05/03/2035" is kept
        // as 2035 and shown as "05/03/35". Grabar compares against it later. A text that is no
        // valid date stays as it came and is not remembered.
        const QString texto = Celda(m_col.Vencimiento, fila).trimmed();
        if (const auto fecha = VencimientoTarjeta::Leer(texto)) {
            m_vencimientoCargado.insert(Celda(m_col.VinculacionId, fila).trimmed(), *fecha);
            grdTarjetas->SetText(m_col.Vencimiento, fila, VencimientoTarjeta::Corto(*fecha));
        }
    }
    grdTarjetas->SetReDraw(true);
    // In the direct mode this runs inside Form_Load, when the grid may not be on screen yet.
    if (grdTarjetas->isVisible() && grdTarjetas->isEnabled())
        grdTarjetas->setFocus();
}

// Formats whole columns, and runs again for each row added. Widths are only ever raised to a
// minimum, so one already larger is kept.
void frmEntidadesVialesUnidades::FormatearGrilla()
{
    vaSpread* g = grdTarjetas;
    const QColor claro = palette().color(QPalette::Midlight);
    const QColor cara = palette().color(QPalette::Button);
    // With no rows the range still covers row 1, so it never runs backwards from 1 to 0.
    const auto columna = [g](int k) { return g->Celdas(k, 1, k, std::max(1, g->MaxRows())); };
    const std::pair<int, int> fijas[] = {{m_col.Empresa, 3}, {m_col.Interno, 10}, {m_col.Dominio, 12}};
    for (const auto& [k, largo] : fijas)
        if (k > 0)
            columna(k).SetCellType(TipoCelda::Edicion).SetTypeMaxEditLen(largo).SetTypeHAlign(AlineacionH::Centro)
                .SetFontBold(true).SetLock(true).SetBackColor(claro);
    if (m_col.Interno > 0)
        g->SetColWidth(m_col.Interno, std::max(10.0, g->ColWidth(m_col.Interno)));
    if (m_col.Dominio > 0)
        g->SetColWidth(m_col.Dominio, std::max(12.0, g->ColWidth(m_col.Dominio)));
    if (m_col.Organismo > 0)
        g->SetColWidth(m_col.Organismo, std::max(9.0, g->ColWidth(m_col.Organismo)));
    if (m_col.Tarjeta > 0) {
        columna(m_col.Tarjeta).SetCellType(TipoCelda::Edicion).SetTypeMaxEditLen(20).SetTypeHAlign(AlineacionH::Izquierda);
        g->SetColWidth(m_col.Tarjeta, std::max(16.0, g->ColWidth(m_col.Tarjeta)));
    }
    if (m_col.Vencimiento > 0) {
        // Typed as day/month/year of two or four digits, to 2100 (VencimientoTarjeta): a date cell
        // takes four-digit years to 2049 only, so a card expiring later could not be typed.
        columna(m_col.Vencimiento).SetCellType(TipoCelda::Edicion).SetTypeMaxEditLen(10).SetTypeHAlign(AlineacionH::Izquierda);
        g->SetColWidth(m_col.Vencimiento, std::max(11.0, g->ColWidth(m_col.Vencimiento)));
    }
    if (m_col.Quitar > 0)
        columna(m_col.Quitar).SetBackColor(cara);
    if (m_col.Chasis > 0) {
        columna(m_col.Chasis).SetTypeMaxEditLen(20);
        // Hidden, but its cells are still read: Grabar sends the chassis from each row.
        g->SetColWidth(m_col.Chasis, 0);
        g->SetText(m_col.Chasis, 0, QString());
    }
    for (int k : {m_col.OrganismoCodigo, m_col.VinculacionId})
        if (k > 0)
            g->SetColWidth(k, 0);
}

// A stored card: its authority and number fixed, "Quitar" a tick.
void frmEntidadesVialesUnidades::TipoFilaGuardada(int fila)
{
    vaSpread* g = grdTarjetas;
    if (!m_organismos.isEmpty() && m_col.Organismo > 0) {
        // The list holds codes, so the cell is given the code from OrganismoCodigo. The list goes
        // in before the text, and the lock comes last.
        g->Celda(m_col.Organismo, fila).SetCellType(TipoCelda::Combo).SetTypeComboBoxList(ListaOrganismos());
        g->SetText(m_col.Organismo, fila, Celda(m_col.OrganismoCodigo, fila).trimmed());
        g->Celda(m_col.Organismo, fila).SetLock(true);
        if (m_col.Tarjeta > 0)
            g->Celda(m_col.Tarjeta, fila).SetLock(true);
    }
    if (m_col.Quitar > 0)
        g->Celda(m_col.Quitar, fila)
            .SetCellType(TipoCelda::Casilla)
            .SetTypeCheckText(QString())
            .SetTypeCheckCenter(true)
            .SetLock(false)
            .SetBackColor(palette().color(QPalette::Button));
}

// A new row has nothing stored to remove, so its "Quitar" is a locked plain cell and QuitarItem
// deletes the row instead. The authority can be chosen; its list is read here if the bus had no
// cards and CargarTarjetas did not need it.
void frmEntidadesVialesUnidades::TipoFilaNueva(int fila)
{
    vaSpread* g = grdTarjetas;
    if (m_col.Quitar > 0)
        g->Celda(m_col.Quitar, fila).SetCellType(TipoCelda::Edicion).SetLock(true).SetBackColor(palette().color(QPalette::Button));
    if (m_col.Organismo > 0 && (!m_organismos.isEmpty() || CargarListaOrganismos()))
        g->Celda(m_col.Organismo, fila).SetCellType(TipoCelda::Combo).SetTypeComboBoxList(ListaOrganismos()).SetLock(false);
}

// Emptied before the query, so a failure leaves no old entries and the next row added tries again.
// True only when at least one authority was read.
bool frmEntidadesVialesUnidades::CargarListaOrganismos()
{
    ClsAplicacion& app = *Aplicacion();
    m_organismos.clear();
    if (!app.ConsultarSQLMR(true, Llamada(QStringLiteral("Organismos_Viales_Unidades_Cb")), false))
        return false;
    app.MoveFirst();
    for (int i = 1; i <= app.cantidad(); ++i, app.MoveNext())
        m_organismos.append({app.Campo(QStringLiteral("Codigo")).trimmed(), app.Campo(QStringLiteral("Descripcion")).trimmed()});
    return !m_organismos.isEmpty();
}

// Codes alone, each followed by a tab: "10" and "12" give "10", tab, "12", tab. The cell's text is
// therefore the code itself, which Grabar sends and OrganismoRepetido compares.
QString frmEntidadesVialesUnidades::ListaOrganismos() const
{
    QString lista;
    for (const auto& [codigo, descripcion] : m_organismos)
        lista += codigo + QLatin1Char('\t');
    return lista;
}

void frmEntidadesVialesUnidades::AgregarItem()
{
    vaSpread* g = grdTarjetas;
    // The constructor leaves the grid without columns, so until a first bus has been loaded there
    // is nowhere to add a row.
    if (g->MaxCols() < 2)
        return;
    const int fila = g->MaxRows() + 1;
    g->SetMaxRows(fila);
    const std::pair<int, QString> valores[] = {
        {m_col.Empresa, m_busEmpresa}, {m_col.Interno, m_busInterno}, {m_col.Dominio, m_busDominio}, {m_col.Chasis, m_busChasis}};
    // The row carries its own company and chassis because Grabar reads them from there. Guardado
    // and VinculacionId are left unwritten, and that is what makes the card new.
    for (const auto& [k, valor] : valores)
        if (k > 0)
            g->SetText(k, fila, valor);
    // The columns' format covers the new row first; the types of its own cells are then set on
    // top.
    FormatearGrilla();
    TipoFilaNueva(fila);
    g->SetReDraw(true);
    Enfocar(m_col.Organismo > 0 ? m_col.Organismo : 1, fila);
    // The row is added by code and not typed, so the change is marked here for the question asked
    // before discarding.
    MarcarCambio();
}

// Deletes a row that was never stored. A stored card has to be ticked instead, since only Grabar
// makes the call that removes it.
void frmEntidadesVialesUnidades::QuitarItem()
{
    vaSpread* g = grdTarjetas;
    if (g->MaxRows() < 1)
        return;
    // The active row may lie outside the grid: 0 becomes 1, and 5 with three rows becomes 3. The
    // check above must come first, as clamp needs its upper limit not below 1.
    const int fila = std::clamp(g->ActiveRow(), 1, g->MaxRows());
    if (Celda(m_col.Guardado, fila).trimmed() == QLatin1String("1")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se puede eliminar un registro guardado. Debe seleccionar 'Quitar'."));
        return;
    }
    g->DeleteRows(fila, 1);
}

void frmEntidadesVialesUnidades::AlCambiar(int col, int fila)
{
    if (fila < 1)
        return;
    if (col == m_col.Organismo)
        OrganismoRepetido(fila);
    else if (col == m_col.Vencimiento)
        ValidarVencimiento(fila);
}

// Looks for the same code in the other rows and, if found, empties the row given and not the
// earlier holder: with "12" in rows 1 and 3, a change in row 3 empties row 3. An empty cell
// repeats nothing.
bool frmEntidadesVialesUnidades::OrganismoRepetido(int fila)
{
    const QString organismo = Celda(m_col.Organismo, fila).trimmed();
    if (organismo.isEmpty())
        return false;
    for (int otra = 1; otra <= grdTarjetas->MaxRows(); ++otra)
        if (otra != fila && Celda(m_col.Organismo, otra).trimmed() == organismo) {
            grdTarjetas->SetText(m_col.Organismo, fila, QString());
            FuncionesVarias::MostrarMensaje(QStringLiteral("La unidad ya posee asignado este organismo."));
            return true;
        }
    return false;
}

// Empties only a readable date before today; today itself is accepted. A text that cannot be read
// is left in the cell, and Grabar asks for it.
void frmEntidadesVialesUnidades::ValidarVencimiento(int fila)
{
    const auto fecha = VencimientoTarjeta::Leer(Celda(m_col.Vencimiento, fila));
    if (fecha && *fecha < RelojSistema::Hoy()) {
        grdTarjetas->SetText(m_col.Vencimiento, fila, QString());
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha de vencimiento no puede ser menor que la fecha actual."));
    }
}

// Works in three passes and stops at the first failure with a message and false. Nothing done
// before the failure is undone, so each pass leaves the grid matching what is already stored, and
// a new attempt goes on from there.
bool frmEntidadesVialesUnidades::Grabar()
{
    namespace I = frmEntidadesVialesUnidadesInterno;
    vaSpread* g = grdTarjetas;
    ClsAplicacion& app = *Aplicacion();
    // 1: every row complete.
    for (int fila = 1; fila <= g->MaxRows(); ++fila) {
        const std::pair<int, QString> faltas[] = {{m_col.Organismo, QStringLiteral("Debe seleccionar un Organismo.")},
                                                   {m_col.Tarjeta, QStringLiteral("Debe cargar el Número de Tarjeta.")},
                                                   {m_col.Vencimiento, QStringLiteral("Debe indicar la fecha de Vencimiento.")}};
        for (const auto& [k, mensaje] : faltas) {
            const QString texto = Celda(k, fila).trimmed();
            // The expiry has to be a readable date, not just any text: the third pass uses the
            // result of Leer without asking again.
            const bool falta = k == m_col.Vencimiento ? !VencimientoTarjeta::Leer(texto).has_value() : texto.isEmpty();
            if (falta) {
                FuncionesVarias::MostrarMensaje(mensaje);
                Enfocar(k, fila);
                return false;
            }
        }
    }
    // 2: the ticked cards removed; each one leaves the grid as it goes, so
    // it is neither stored again below nor removed twice.
    for (int fila = g->MaxRows(); fila >= 1; --fila) {
        // Only a card both ticked and stored is removed by a call.
        if (!I::Marcada(Celda(m_col.Quitar, fila)) || Celda(m_col.Guardado, fila).trimmed() != QLatin1String("1"))
            continue;
        const QString id = Celda(m_col.VinculacionId, fila).trimmed();
        // 0 is success. On any other answer the cards removed so far have already left the grid,
        // and the ones not yet reached keep their tick for the next attempt.
        if (app.EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Organismos_Viales_Unidades_Baja")).Texto(id).Texto(app.Usuario)) != 0) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Error quitar Organismo."));
            return false;
        }
        m_vencimientoCargado.remove(id);
        // Rows are visited from the last to the first, so the ones that move up have already been
        // seen: deleting row 3 of 5 brings old row 4 to 3, and the next visited is 2.
        g->DeleteRows(fila, 1);
    }
    // 3: every row stored; a new card is marked stored once it is, so a
    // save tried again after a failure sends it as the stored card it is.
    bool almacenadasSinId = false;
    for (int fila = 1; fila <= g->MaxRows(); ++fila) {
        const QString id = Celda(m_col.VinculacionId, fila).trimmed();
        const bool guardada = Celda(m_col.Guardado, fila).trimmed() == QLatin1String("1");
        // A stored card without identifier comes from an earlier save that inserted it and then
        // failed on another row.
        if (guardada && id.isEmpty())
            almacenadasSinId = true;
        const QString texto = Celda(m_col.Vencimiento, fila).trimmed();
        // Two digits always read as 20yy. A card loaded with 05/03/1995 shows "05/03/95", which
        // reads here as 2095; since the text still equals the loaded date's short form, 1995 is
        // put back below.
        QDate vence = *VencimientoTarjeta::Leer(texto);
        // An expiry left as loaded keeps its own century.
        if (const auto cargado = m_vencimientoCargado.constFind(id);
            cargado != m_vencimientoCargado.constEnd() && VencimientoTarjeta::Corto(*cargado) == texto)
            vence = *cargado;
        // New means neither an identifier nor the stored mark. A row marked stored whose
        // identifier is not known goes as "M" with "0", not as a second add.
        const bool nueva = id.isEmpty() && !guardada;
        const int r = app.EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Organismos_Viales_Unidades_ABM"))
                                          .Texto(nueva ? QStringLiteral("A") : QStringLiteral("M"))
                                          .Texto(nueva || id.isEmpty() ? QStringLiteral("0") : id)
                                          .Texto(Celda(m_col.Empresa, fila).trimmed())
                                          .Texto(Celda(m_col.Chasis, fila).trimmed())
                                          .Texto(Celda(m_col.Organismo, fila).trimmed())
                                          .Texto(Celda(m_col.Tarjeta, fila).trimmed())
                                          .Texto(VencimientoTarjeta::AEnviar(vence))
                                          .Texto(app.Usuario));
        if (r != 0) {
            FuncionesVarias::MostrarMensaje(r == 1   ? QStringLiteral("Existe un Organismo ya asignado a la unidad.")
                                            : r == 2 ? QStringLiteral("Error al insertar datos.")
                                            : r == 3 ? QStringLiteral("Error al modificar Vencimiento.")
                                                     : QStringLiteral("Error al Grabar los Datos."));
            // Before giving up, the identifiers of the cards just inserted are fetched, so that
            // the next attempt can send them as modifications of their own records.
            if (almacenadasSinId)
                CompletarIdentificadores();
            return false;
        }
        if (nueva) {
            g->SetText(m_col.Guardado, fila, QStringLiteral("1"));
            // OrganismoCodigo is filled before the row is retyped, because TipoFilaGuardada writes
            // the authority's cell from it and would otherwise leave it empty.
            g->SetText(m_col.OrganismoCodigo, fila, Celda(m_col.Organismo, fila).trimmed());
            TipoFilaGuardada(fila);
            almacenadasSinId = true;
        }
    }
    return true;
}

// Reads the bus's cards again and gives each stored row without identifier its own, matched by
// authority code; the code is enough because OrganismoRepetido keeps it from appearing twice in
// the grid. If the query fails, the rows stay as they are.
void frmEntidadesVialesUnidades::CompletarIdentificadores()
{
    ClsAplicacion& app = *Aplicacion();
    const Llamada tarjetas = Llamada(QStringLiteral("Organismos_Viales_Unidades_Grilla")).Texto(m_busEmpresa).Texto(m_busChasis);
    // The first result, the bus, is not needed here; only the pending second one with the cards is
    // read.
    if (!app.ConsultarSQLMR(false, tarjetas, false) || !app.HayMasResultados())
        return;
    QHash<QString, QPair<QString, QString>> porOrganismo;   // code: id, expiry
    if (app.ConsultarSQLMR(true, Sentencia::Pendiente(), false)) {
        app.MoveFirst();
        // Read as fields, the two hidden columns carry the prefix "HD_", while in the grid they
        // are found without it.
        for (int i = 1; i <= app.cantidad(); ++i, app.MoveNext())
            porOrganismo.insert(app.Campo(QStringLiteral("HD_OrganismoCodigo")).trimmed(),
                                {app.Campo(QStringLiteral("HD_VinculacionId")).trimmed(), app.Campo(QStringLiteral("Vencimiento")).trimmed()});
    }
    for (int fila = 1; fila <= grdTarjetas->MaxRows(); ++fila) {
        // Rows not yet stored, and those whose identifier is known, are left alone.
        if (Celda(m_col.Guardado, fila).trimmed() != QLatin1String("1") || !Celda(m_col.VinculacionId, fila).trimmed().isEmpty())
            continue;
        const auto tarjeta = porOrganismo.constFind(Celda(m_col.Organismo, fila).trimmed());
        if (tarjeta == porOrganismo.constEnd())
            continue;
        grdTarjetas->SetText(m_col.VinculacionId, fila, tarjeta->first);
        // The expiry is remembered too, as for a card loaded from the start, so the next Grabar
        // can recognise it as unchanged.
        if (const auto fecha = VencimientoTarjeta::Leer(tarjeta->second))
            m_vencimientoCargado.insert(tarjeta->first, *fecha);
    }
}

// A failed save leaves the window open with its rows, so the user can correct them and accept
// again. A good one closes the window, except in the many-units mode.
void frmEntidadesVialesUnidades::Aceptar()
{
    if (!Grabar())
        return;
    if (chkMultiple->isChecked()) {
        // The window is made ready for another bus. CambiosGuardados comes last, so emptying the
        // grid leaves no change pending and the next search does not ask about discarding.
        VaciarGrilla();
        lblInterno->clear();
        CambiosGuardados();
        return;
    }
    CerrarGuardado();
}

ZOLM_VENTANA(frmEntidadesVialesUnidades)

#include "moc_frmEntidadesVialesUnidades.cpp"
