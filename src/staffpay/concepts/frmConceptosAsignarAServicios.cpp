/*
 * Edits the concepts that the two drivers and the assistant of one service hold, with one grid per
 * person and one frame per role. Form_Load first runs Design, which obtains the service and user
 * ids and the people of each role, and then loads every person's concepts. Editing happens in the
 * grids alone: adding, changing or removing a row leaves a mark in its flag column and marks the
 * window as changed. Grabar later walks all the grids, visible or not, and sends the server only
 * the flagged rows. Throughout, a person's position in the combo is also the position of that
 * person's grid in the role's list, and m_cargando tells the program's own cell writes from the
 * user's.
 */
#include "frmConceptosAsignarAServicios.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>

#include "EdicionConceptos.h"
#include "SeleccionConceptos.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmSeleccionaPlantillaConcepto.h"
#include "frmSeleccionaTipoConcepto.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmConceptosAsignarAServiciosInterno {
// The four tables are parallel and indexed by role, in the same order as marcos. The short names
// complete object names: "C1" gives cmdAgregarConceptoC1 and grdC1.
const char* const kNombres[3] = {"C1", "C2", "A"};
const char* const kTitulos[3] = {"Conductor 1", "Conductor 2", "Auxiliar"};
const char* const kCombos[3] = {"cboConductor1", "cboConductor2", "cboAuxiliar"};
const char* const kMarcos[3] = {"fmeConductor1", "fmeConductor2", "fmeAuxiliar"};
} // namespace frmConceptosAsignarAServiciosInterno
} // namespace

frmConceptosAsignarAServicios::frmConceptosAsignarAServicios(QWidget* padre)
    : Ventana(padre, QStringLiteral("Asignación de Conceptos"))
{
    namespace I = frmConceptosAsignarAServiciosInterno;
    namespace F = Formulario;
    auto* fmeServ = Control<QGroupBox>("fmeServ", QStringLiteral("Servicio"));
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblServicio = Control<QLabel>("lblServicio");
    lblFecha = Control<QLabel>("lblFecha");
    lblHora = Control<QLabel>("lblHora");
    lblInterno = Control<QLabel>("lblInterno");
    for (QLabel* l : {lblEmpresa, lblServicio, lblFecha, lblHora, lblInterno})
        l->setFrameShape(QFrame::StyledPanel);
    F::Poner(fmeServ, F::Fila({F::Campos({{"Empresa", lblEmpresa}, {"Código", lblServicio}}),
                               F::Campos({{"Fecha", lblFecha}, {"Hora", lblHora}}), F::Campos({{"Interno", lblInterno}}),
                               F::Estirar()}));
    QList<F::Elemento> columnas;
    for (int r = 0; r < 3; ++r) {
        Marco& m = marcos[r];
        const QByteArray sufijo(I::kNombres[r]);
        m.fme = Control<QGroupBox>(I::kMarcos[r], QString::fromUtf8(I::kTitulos[r]));
        m.cbo = Control<QComboBox>(I::kCombos[r]);
        // Editable only so that a name can be typed to find it. NoInsert matters because an entry
        // added by typing would have no grid at its index.
        m.cbo->setEditable(true);
        m.cbo->setInsertPolicy(QComboBox::NoInsert);
        m.pila = new QStackedWidget(m.fme);
        m.cmdAgregarConcepto = Control<QPushButton>(QByteArray("cmdAgregarConcepto" + sufijo).constData());
        m.cmdAgregarPlantilla = Control<QPushButton>(QByteArray("cmdAgregarPlantilla" + sufijo).constData());
        m.cmdEliminar = Control<QPushButton>(QByteArray("cmdEliminar" + sufijo).constData());
        m.cmdAgregarConcepto->setToolTip(QStringLiteral("Agregar Tipos de Conceptos"));
        m.cmdAgregarPlantilla->setToolTip(QStringLiteral("Agregar Plantilla"));
        m.cmdEliminar->setToolTip(QStringLiteral("Eliminar Tipo de Concepto"));
        m.cmdAgregarConcepto->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
        m.cmdAgregarPlantilla->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        m.cmdEliminar->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
        for (QPushButton* b : {m.cmdAgregarConcepto, m.cmdAgregarPlantilla, m.cmdEliminar})
            b->setAccessibleName(b->toolTip());
        // Every role starts with one grid, so m.grd.last() is valid even before Design has loaded
        // anybody.
        NuevaLista(Rol(r));
        F::Poner(m.fme, F::Columna({F::Control(m.cbo), F::Control(m.pila).Estira(1),
                                    F::Fila({m.cmdAgregarConcepto, m.cmdAgregarPlantilla, m.cmdEliminar, F::Estirar()})}));
        columnas.append(F::Control(m.fme).Estira(1));
        // The lambdas outlive the loop, so they capture this copy by value and not the counter.
        const Rol rol = Rol(r);
        // The activated signal comes from a choice by the user, not from setCurrentIndex. Code
        // that changes the index itself must also call ElegirPersona.
        connect(m.cbo, &QComboBox::activated, this, [this, rol](int i) { ElegirPersona(rol, i); });
        connect(m.cbo->lineEdit(), &QLineEdit::editingFinished, this, [this, rol] {
            Marco& mm = marcos[rol];
            // Typed text is accepted only if it equals an entry in the list. Otherwise the combo
            // is emptied and the index -1 brings up the role's spare grid.
            const int i = mm.cbo->findText(mm.cbo->currentText());
            if (i < 0) {
                const QSignalBlocker bloqueo(mm.cbo);
                mm.cbo->setCurrentIndex(-1);
                mm.cbo->setEditText(QString());
            }
            ElegirPersona(rol, i);
        });
        connect(m.cmdAgregarConcepto, &QPushButton::clicked, this, [this, rol] { AgregarTiposConceptos(rol); });
        connect(m.cmdAgregarPlantilla, &QPushButton::clicked, this, [this, rol] { AgregarPlantilla(rol); });
        connect(m.cmdEliminar, &QPushButton::clicked, this, [this, rol] { EliminarConcepto(rol); });
    }
    prg = Control<QProgressBar>("prg");
    prg->setVisible(false);
    fmeBotones = Control<QWidget>("fmeBotones");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    F::Poner(fmeBotones, F::Botones({}, {cmdAceptar, cmdCancelar}).Margenes(0));
    F::Poner(this, F::Columna({fmeServ, F::Fila(columnas).Estira(1), prg, fmeBotones}));
    resize(1100, 460);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmConceptosAsignarAServicios::Grabar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmConceptosAsignarAServicios::Cancelar);
    Opciones.AlSalirConCambios = DeseaContinuar();
    NoSonCambios({this});
}

// Creates a grid for one role and adds it to the list and to the stack together. The role's grids
// all share one object name, so they are told apart by position. The Change handler captures the
// grid itself, because the one that changed need not be found through the current page.
vaSpread* frmConceptosAsignarAServicios::NuevaLista(Rol rol)
{
    Marco& m = marcos[rol];
    auto* g = new vaSpread(m.pila);
    g->setObjectName(QStringLiteral("grd%1").arg(QString::fromUtf8(frmConceptosAsignarAServiciosInterno::kNombres[rol])));
    g->SetMaxCols(8);
    g->SetMaxRows(0);
    // Columns of width 0 keep data the user does not see: the flag that drives saving, the concept
    // type, the record id and the template id.
    const std::pair<const char*, double> columnas[] = {{"", 1.5},  {"Descripción", 16.5}, {"Valor Kms", 9}, {"Valor Hs", 9},
                                                       {"Flag", 0}, {"ConceptoTipoID", 0}, {"", 0},         {"", 0}};
    for (int c = 1; c <= 8; ++c) {
        g->SetText(c, 0, QString::fromUtf8(columnas[c - 1].first));
        g->SetColWidth(c, columnas[c - 1].second);
    }
    g->Celdas(kColP, -1, kColP, -1).SetForeColor(Qt::red);
    g->Celdas(kColValorKms, -1, kColValorHs, -1).SetTypeHAlign(AlineacionH::Centro);
    connect(g, &vaSpread::Change, this, [this, g](int col, int fila) { CeldaCambiada(g, col, fila); });
    m.grd.append(g);
    m.pila->addWidget(g);
    return g;
}

// The order matters: the concept queries need the ServicioId that Design obtains and the grids it
// creates. CambiosGuardados comes last so that filling the window does not count as a change by
// the user.
bool frmConceptosAsignarAServicios::Form_Load()
{
    Design();
    CargarDatosIniciales();
    CambiosGuardados();
    return true;
}

// Fills the heading and reads one server call that answers with several results in a fixed order:
// the ids of service and user, the people of each of the three roles, and the permission to modify
// template concepts. Each later result is taken with Sentencia::Pendiente, so none may be skipped
// or reordered. If the answer ends before the three roles are done, the remaining frames stay as
// they were built.
bool frmConceptosAsignarAServicios::Design()
{
    lblEmpresa->setText(Empresa);
    lblServicio->setText(Codigo);
    // The date comes as one text with the time at its end: "05/03/2024 14:30" gives "05/03/2024"
    // here and "14:30" for the hour.
    lblFecha->setText(Fecha.left(10));
    lblHora->setText(Fecha.right(5));
    lblInterno->setText(Interno);
    ClsAplicacion& app = *Aplicacion();
    Llamada design(QStringLiteral("frmConceptosAsignarAServicios_Design"));
    design.Texto(Empresa).Texto(Codigo);
    SeleccionConceptos::AgregarFecha(design, Fecha);
    design.Texto(app.Usuario);
    if (app.ConsultarSQLMR(false, design, false)) {
        ServicioId = app.Campo(QStringLiteral("ServicioId")).trimmed();
        UsuarioId = app.Campo(QStringLiteral("UsuarioId")).trimmed();
    }
    for (int r = 0; r < 3; ++r) {
        if (!app.HayMasResultados())
            return true;
        Marco& m = marcos[r];
        const QSignalBlocker bloqueo(m.cbo);
        m.cbo->clear();
        if (app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
            for (int n = app.cantidad(), f = 1; f <= n; ++f, app.MoveNext())
                m.cbo->addItem(app.Campo(QStringLiteral("Nombre")).trimmed(), app.Campo(QStringLiteral("PersonalId")).trimmed().toLongLong());
            // Leaves one grid more than there are people. With two people the list grows from 1 to
            // 3: grids 0 and 1 belong to them and grid 2 is the spare one shown when nobody is
            // chosen.
            while (m.grd.size() <= m.cbo->count())
                NuevaLista(Rol(r));
        } else {
            // A role without people is disabled as a whole, and its combo takes the window's
            // background colour so that it does not look like a field to fill in.
            QPalette p = m.cbo->palette();
            p.setColor(QPalette::Base, m.fme->palette().color(QPalette::Window));
            m.cbo->setPalette(p);
            m.fme->setEnabled(false);
        }
        // No person is chosen yet, so the spare grid is shown until CargarDatosIniciales selects
        // the first one.
        m.cbo->setCurrentIndex(-1);
        m.pila->setCurrentWidget(m.grd.last());
    }
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        PermiteModificarConceptosPlantilla = app.Campo(1).trimmed().toInt() != 0;
    // The loop needs no body because the condition itself moves on to the next result. It uses up
    // what remains of this answer before the concept queries start.
    while (app.HayMasResultados()) {
    }
    return true;
}

// Loads the concepts of every person at once, not when each is chosen, because Grabar goes through
// all the grids. The first person of each role is then shown.
void frmConceptosAsignarAServicios::CargarDatosIniciales()
{
    m_cargando = true;
    for (int r = 0; r < 3; ++r) {
        Marco& m = marcos[r];
        // A role with nobody keeps its spare grid, and selecting index 0 would point at no entry.
        if (m.cbo->count() == 0)
            continue;
        for (int k = 0; k < m.cbo->count(); ++k)
            CargarConceptos(m.grd[k], m.cbo->itemData(k).toString());
        {
            const QSignalBlocker bloqueo(m.cbo);
            m.cbo->setCurrentIndex(0);
        }
        ElegirPersona(Rol(r), 0);
    }
    m_cargando = false;
}

// Replaces the grid's content with what the server holds for this person on the service. Loaded
// rows get no flag, which is how Grabar knows that they need no writing. Emptying the grid first
// also drops the flags of earlier rows.
void frmConceptosAsignarAServicios::CargarConceptos(vaSpread* grd, const QString& personalId)
{
    grd->SetMaxRows(0);
    ClsAplicacion& app = *Aplicacion();
    if (app.ConsultarSQL(Llamada(QStringLiteral("Personal_Servicios_Conceptos_cb_V30")).Entero(ServicioId.toLongLong()).Entero(personalId.toLongLong())))
        for (int n = app.cantidad(), f = 1; f <= n; ++f, app.MoveNext()) {
            grd->SetMaxRows(f);
            const QString plantilla = app.Campo(QStringLiteral("ConceptoPlantillaId")).trimmed();
            grd->SetText(kColDescripcion, f, app.Campo(QStringLiteral("Descripcion")).trimmed());
            grd->SetText(kColTipoId, f, app.Campo(QStringLiteral("ConceptoTipoID")).trimmed());
            // The record's own id is kept because a deletion is sent by this id, while insertions
            // go by person, service and concept type.
            grd->SetText(kColId, f, app.Campo(QStringLiteral("Id")).trimmed());
            PonerValores(grd, f, app.Campo(QStringLiteral("porKilometros")).trimmed().toInt() == 1, app.Campo(QStringLiteral("KilometrosValor")),
                         app.Campo(QStringLiteral("porHoras")).trimmed().toInt() == 1, app.Campo(QStringLiteral("HorasValor")), plantilla);
        }
    Bloquear(grd);
}

// Writes both values, the template id and the "P" mark of a row. Values are editable if the row
// belongs to no template or if the user may modify template concepts. A row with template 12 and
// no such permission is shown but cannot be edited; the same concept added on its own can.
void frmConceptosAsignarAServicios::PonerValores(vaSpread* grd, int fila, bool porKms, const QString& kms, bool porHs,
                                                 const QString& hs, const QString& plantilla)
{
    const bool editable = plantilla.isEmpty() || PermiteModificarConceptosPlantilla;
    // The earlier state is restored at the end instead of false, since CargarDatosIniciales and
    // AgregarFilas call this with m_cargando already on and still have cells to write.
    const bool antes = m_cargando;
    m_cargando = true;
    SeleccionConceptos::CeldaValor(grd, kColValorKms, fila, porKms, kms, editable);
    SeleccionConceptos::CeldaValor(grd, kColValorHs, fila, porHs, hs, editable);
    grd->SetText(kColPlantilla, fila, plantilla);
    grd->SetText(kColP, fila, plantilla.isEmpty() ? QStringLiteral(" ") : QStringLiteral("P"));
    m_cargando = antes;
}

void frmConceptosAsignarAServicios::Bloquear(vaSpread* grd)
{
    if (grd->MaxRows() < 1)
        return;
    // Everything is locked first and the two value columns are opened afterwards. In the opposite
    // order the wide range would lock them again. Rows added later are not covered, so this is
    // called again after each addition.
    grd->Celdas(1, 1, 8, grd->MaxRows()).SetLock(true);
    grd->Celdas(kColValorKms, 1, kColValorHs, grd->MaxRows()).SetLock(false);
}

vaSpread* frmConceptosAsignarAServicios::Lista(Rol rol) const
{
    // The cast holds because NuevaLista puts nothing but vaSpread pages into the stack.
    return static_cast<vaSpread*>(marcos[rol].pila->currentWidget());
}

void frmConceptosAsignarAServicios::ElegirPersona(Rol rol, int indice)
{
    Marco& m = marcos[rol];
    // Any index outside the list, such as the -1 of an unknown name, leads to the spare grid and
    // not to somebody else's concepts.
    m.pila->setCurrentWidget(indice >= 0 && indice < m.cbo->count() ? m.grd[indice] : m.grd.last());
}

// Checked before every action on a grid, so that concepts never go into the spare one. When nobody
// valid is chosen it tells the user, naming the role, and returns false.
bool frmConceptosAsignarAServicios::HayPersona(Rol rol)
{
    Marco& m = marcos[rol];
    // Both conditions are needed: while a name is being typed the index can still point at the
    // previous person although the text no longer matches any entry.
    if (m.cbo->currentIndex() >= 0 && m.cbo->findText(m.cbo->currentText()) >= 0)
        return true;
    FuncionesVarias::MostrarMensaje(rol == AZ ? QStringLiteral("Debe seleccionar un auxiliar") : QStringLiteral("Debe seleccionar un conductor"));
    // The message is shown in any case, but focus is only moved to a combo that can be seen.
    if (m.cbo->isVisible())
        m.cbo->setFocus();
    return false;
}

void frmConceptosAsignarAServicios::CeldaCambiada(vaSpread* grd, int col, int fila)
{
    // Writes made by the program, the columns without values and the heading row are ignored.
    // Without the first test, loading a grid would flag rows as edited.
    if (m_cargando || (col != kColValorKms && col != kColValorHs) || fila < 1)
        return;
    EdicionConceptos::MarcarCambiada(grd, kColFlag, fila);
    MarcarCambio();
}

// Adds concepts from a selector's grid, keeping one row per concept type. Suppose type 5 is
// visible, type 7 was removed and type 9 is absent. Adding all three leaves 5 with its present
// values, brings 7 back with the new values and flag "U", and appends 9 with flag "I". The column
// numbers are parameters because the two selectors arrange their grids differently.
void frmConceptosAsignarAServicios::AgregarFilas(vaSpread* grd, const vaSpread* origen, bool soloMarcadas, int colId,
                                                 int colDescripcion, int colPorKms, int colValorKms, int colPorHs,
                                                 int colValorHs, const QString& plantilla)
{
    for (int f = 1; f <= origen->MaxRows(); ++f) {
        if (soloMarcadas && !origen->FilaSeleccionada(f))
            continue;
        const QString id = origen->GetText(colId, f).trimmed();
        const bool porKms = SeleccionConceptos::ValorCelda(origen->GetText(colPorKms, f)) == 1;
        const bool porHs = SeleccionConceptos::ValorCelda(origen->GetText(colPorHs, f)) == 1;
        // A column number of 0 means that the selector offers no such value, and the concept
        // starts at 0.
        const QString kms = colValorKms > 0 ? origen->GetText(colValorKms, f).trimmed() : QStringLiteral("0");
        const QString hs = colValorHs > 0 ? origen->GetText(colValorHs, f).trimmed() : QStringLiteral("0");
        int fila = 0;
        // The search includes hidden rows and stops at the first match, which is how a removed
        // concept is found again.
        for (int r = 1; r <= grd->MaxRows() && !fila; ++r)
            if (grd->GetText(kColTipoId, r).trimmed() == id)
                fila = r;
        if (fila && !grd->RowHidden(fila))
            continue;
        // Keeps CeldaCambiada from acting on these writes, so that the flag set below is the one
        // that stays.
        m_cargando = true;
        if (!fila) {
            fila = grd->MaxRows() + 1;
            grd->SetMaxRows(fila);
            grd->SetText(kColTipoId, fila, id);
            grd->SetText(kColDescripcion, fila, origen->GetText(colDescripcion, f).trimmed());
            grd->SetText(kColFlag, fila, QStringLiteral("I"));
        } else {
            // Removed in this window: it comes back, to be written again.
            grd->SetRowHidden(fila, false);
            grd->SetText(kColFlag, fila, QStringLiteral("U"));
        }
        PonerValores(grd, fila, porKms, kms, porHs, hs, plantilla);
        m_cargando = false;
    }
}

// Searches from the bottom for the last row still visible and puts the cursor on a value to type:
// hours if that cell is editable, kilometres otherwise. If every row is hidden or there are none,
// the focus does not move.
void frmConceptosAsignarAServicios::UbicarCursor(vaSpread* grd)
{
    for (int f = grd->MaxRows(); f >= 1; --f) {
        if (grd->RowHidden(f))
            continue;
        const int col = grd->Editable(kColValorHs, f) ? kColValorHs : kColValorKms;
        grd->SetActiveCell(col, f);
        grd->setFocus();
        return;
    }
}

void frmConceptosAsignarAServicios::AgregarTiposConceptos(Rol rol)
{
    using P = frmSeleccionaTipoConcepto;
    if (!HayPersona(rol))
        return;
    vaSpread* grd = Lista(rol);
    P* selector = EdicionConceptos::ElegirTipos(Empresa, Fecha);
    if (!selector)
        return;
    if (P::Acepto()) {
        MarcarCambio();
        // Only the rows ticked in the selector are taken. This selector gives no values, hence the
        // two zeros, and the empty template id makes the new rows freely editable.
        AgregarFilas(grd, selector->grd, true, P::m_lColID, P::m_lColDescripcion, P::m_lColPorKilometros, 0,
                     P::m_lColPorHoras, 0, QString());
        // The selector is unloaded only after its rows were copied, because AgregarFilas reads
        // them straight from its grid.
        selector->Descargar();
        Bloquear(grd);
        UbicarCursor(grd);
    }
    EdicionConceptos::IrAlFinal(grd);
    Bloquear(grd);
}

// Adds all the concepts of a template or none. Every item is compared with the grid before the
// first is added, so a refusal leaves the rows as they were.
void frmConceptosAsignarAServicios::AgregarPlantilla(Rol rol)
{
    using P = frmSeleccionaPlantillaConcepto;
    if (!HayPersona(rol))
        return;
    vaSpread* grd = Lista(rol);
    P* selector = EdicionConceptos::ElegirPlantilla(Empresa, Fecha);
    if (!selector)
        return;
    if (P::Acepto()) {
        MarcarCambio();
        const vaSpread* items = selector->grd;
        for (int f = 1; f <= items->MaxRows(); ++f) {
            const QString id = items->GetText(P::m_lColID, f).trimmed();
            for (int r = 1; r <= grd->MaxRows(); ++r) {
                if (grd->GetText(kColTipoId, r).trimmed() != id)
                    continue;
                // Only a visible row counts as a duplicate. A concept removed in this window may
                // return with the template, and AgregarFilas then shows its row again with the
                // template's values.
                if (!grd->RowHidden(r)) {
                    FuncionesVarias::MostrarMensaje(QStringLiteral("Algunos de los conceptos asociados a la plantilla ya fueron asignados al conductor.\n"
                                                                   "Para asignar la plantilla elimine los valores duplicados."));
                    selector->Descargar();
                    return;
                }
                break;
            }
        }
        // All the items are taken, ticked or not, and each keeps the template's id, which later
        // decides whether it can be edited or removed on its own.
        AgregarFilas(grd, items, false, P::m_lColID, P::m_lColDescripcion, P::m_lColPorKilometros, P::m_lColValorKms,
                     P::m_lColPorHoras, P::m_lColValorHs, selector->PlantillaID.trimmed());
        selector->Descargar();
        Bloquear(grd);
        UbicarCursor(grd);
    }
    EdicionConceptos::IrAlFinal(grd);
    Bloquear(grd);
}

void frmConceptosAsignarAServicios::EliminarConcepto(Rol rol)
{
    if (!HayPersona(rol))
        return;
    vaSpread* grd = Lista(rol);
    const int fila = grd->ActiveRow();
    // Removed rows may remain in the grid hidden, and the active cell can still be on one of them,
    // so a hidden row is treated as no selection.
    if (grd->MaxRows() < 1 || fila < 1 || fila > grd->MaxRows() || grd->RowHidden(fila)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Seleccione una fila para eliminar"));
        return;
    }
    const QString plantilla = grd->GetText(kColPlantilla, fila).trimmed();
    // Without the permission a template can only be removed whole, after the user agrees. If rows
    // 2 and 4 come from the same template, removing row 2 removes both; with the permission only
    // row 2 goes.
    if (!plantilla.isEmpty() && !PermiteModificarConceptosPlantilla) {
        if (!EdicionConceptos::QuitarPlantillaEntera(this))
            return;
        // Going from the bottom up keeps the numbers of the rows still to be visited valid, even
        // if a removal shifts the rows below it.
        for (int f = grd->MaxRows(); f >= 1; --f)
            if (!grd->RowHidden(f) && grd->GetText(kColPlantilla, f).trimmed() == plantilla)
                QuitarFila(grd, f);
        return;
    }
    QuitarFila(grd, fila);
}

void frmConceptosAsignarAServicios::QuitarFila(vaSpread* grd, int fila)
{
    MarcarCambio();
    EdicionConceptos::QuitarFila(grd, kColFlag, fila);
}

void frmConceptosAsignarAServicios::Ocupado(bool ocupado, int total)
{
    EdicionConceptos::Ocupado(this, fmeBotones, prg, ocupado, total);
}

// Sends the flagged rows of every person, one call per row and with no transaction around them. It
// returns true and unloads the window when all were accepted, and stops at the first failure.
bool frmConceptosAsignarAServicios::Grabar()
{
    namespace I = frmConceptosAsignarAServiciosInterno;
    int total = 0;
    // The total counts every row, flagged or not, because the bar also advances on rows that need
    // no call.
    for (const Marco& m : marcos)
        for (const vaSpread* g : m.grd)
            total += g->MaxRows();
    Ocupado(true, total);
    ClsAplicacion& app = *Aplicacion();
    for (int r = 0; r < 3; ++r) {
        Marco& m = marcos[r];
        for (int k = 0; k < m.cbo->count(); ++k) {
            vaSpread* grd = m.grd[k];
            const QString persona = m.cbo->itemData(k).toString();
            for (int f = 1; f <= grd->MaxRows(); ++f) {
                const QString flag = grd->GetText(kColFlag, f);
                // A row without a flag makes no call and keeps this 0, so it passes as done; only
                // -1 counts as a failure.
                int retorno = 0;
                // New and changed rows go through the same procedure, identified by person,
                // service and concept type. Rows flagged "D" are deleted by their record id
                // instead.
                if (flag == QLatin1String("I") || flag == QLatin1String("U"))
                    retorno = app.EjecutarSQL(Llamada(QStringLiteral("Personal_Servicios_Conceptos_Insert_V30"))
                                                  .Entero(persona.toLongLong())
                                                  .Entero(ServicioId.toLongLong())
                                                  .Entero(grd->GetText(kColTipoId, f).trimmed().toLongLong())
                                                  .Numero(SeleccionConceptos::ValorCelda(grd->GetText(kColValorKms, f)), 2)
                                                  .Numero(SeleccionConceptos::ValorCelda(grd->GetText(kColValorHs, f)), 2)
                                                  .Entero(qint64(SeleccionConceptos::ValorCelda(grd->GetText(kColPlantilla, f))))
                                                  .Entero(UsuarioId.toLongLong()));
                else if (flag == QLatin1String("D"))
                    retorno = app.EjecutarSQL(Llamada(QStringLiteral("Personal_Servicios_Conceptos_Delete_V30"))
                                                  .Entero(grd->GetText(kColId, f).trimmed().toLongLong()));
                if (retorno == -1) {
                    // The rows written so far are the server's; this one and the rest stay to be saved again.
                    Ocupado(false, 0);
                    FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo grabar el concepto '") + grd->GetText(kColDescripcion, f).trimmed()
                                                    + QStringLiteral("' de ") + m.cbo->itemText(k) + QStringLiteral(" (")
                                                    + QString::fromUtf8(I::kTitulos[r])
                                                    + QStringLiteral("). Los conceptos siguientes quedan sin grabar."));
                    // Brings the failing row into view, which may belong to a person who was not
                    // on screen. The index change alone does not switch the grid, hence the
                    // explicit ElegirPersona.
                    m.cbo->setCurrentIndex(k);
                    ElegirPersona(Rol(r), k);
                    grd->SetActiveCell(kColDescripcion, f);
                    return false;
                }
                // The flag is settled row by row as each call succeeds, so a second attempt after
                // a failure does not send the earlier rows again.
                EdicionConceptos::Asentar(grd, kColFlag, f);
                prg->setValue(std::min(prg->value() + 1, prg->maximum()));
            }
        }
    }
    Ocupado(false, 0);
    // The window is marked as saved before it is unloaded, so that no pending changes remain when
    // it closes. The failure path above skips this and the window still counts as changed.
    CambiosGuardados();
    Descargar();
    return true;
}

void frmConceptosAsignarAServicios::Cancelar()
{
    // PuedeSalir decides whether unsaved changes may be dropped; if it refuses, the window stays
    // open with its grids untouched.
    if (PuedeSalir())
        Descargar();
}

ZOLM_VENTANA(frmConceptosAsignarAServicios)

#include "moc_frmConceptosAsignarAServicios.cpp"
