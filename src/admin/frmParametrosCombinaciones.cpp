/*
 * Edits the list of connection stops and the longest wait, with the database as the only source of
 * what is shown. Recargar is the hub: Form_Load, Agregar and Quitar go through it, and it reads
 * minutes and stops again, so the left list is not patched locally after a change. BuscarParadas
 * fills the right list, from which Agregar takes its stop. Llenar builds both lists and puts on
 * each item the Id that the later calls and the reselection rely on.
 */
#include "frmParametrosCombinaciones.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/SalidaCampo.h"
#include "platform/fpLongInteger.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmParametrosCombinacionesInterno {

const QString kTitulo = QStringLiteral("Combinaciones");

// The list's items from the buffered rows: CodigoDescripcion, with Id as data.
void Llenar(QListWidget* lista, ClsAplicacion* app, bool hay)
{
    // Reads the rows app holds at this moment, so it must run right after the query that produced
    // them and before another one. With hay false the loop is not entered and the list stays
    // empty.
    lista->clear();
    // Campo reads the current row, so MoveNext has to advance in step with i: three rows give i =
    // 1, 2, 3 and three items.
    for (int i = 1; hay && i <= app->cantidad(); ++i, app->MoveNext()) {
        auto* item = new QListWidgetItem(app->Campo(QStringLiteral("CodigoDescripcion")), lista);
        // Recargar compares this text with the Id handed to it, and Agregar takes that Id from
        // here. Trimming both lists the same way keeps padding from spoiling the match.
        item->setData(Qt::UserRole, app->Campo(QStringLiteral("Id")).trimmed());
    }
}

} // namespace frmParametrosCombinacionesInterno
} // namespace

frmParametrosCombinaciones::frmParametrosCombinaciones(QWidget* padre)
    : Ventana(padre, QStringLiteral("Parametros Combinaciones"))
{
    // Escape leaves without storing the minutes; Volver stores them.
    Opciones.Escape = TeclaEscape::Cierra;
    fpMinutosEspera = Control<fpLongInteger>("fpMinutosEspera");
    fpMinutosEspera->setMaximumWidth(80);
    lstParadas = Control<QListWidget>("lstParadas");
    txtDescripcion = Control<QLineEdit>("txtDescripcion");
    cmdBuscarParada = Control<QPushButton>("cmdBuscarParada", QStringLiteral("&Buscar"));
    lstParadasBusqueda = Control<QListWidget>("lstParadasBusqueda");
    cmdParadaAgregar = Control<QPushButton>("cmdParadaAgregar");
    cmdParadaAgregar->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    cmdParadaAgregar->setToolTip(QStringLiteral("Agregar la parada elegida"));
    cmdParadaQuitar = Control<QPushButton>("cmdParadaQuitar");
    cmdParadaQuitar->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    cmdParadaQuitar->setToolTip(QStringLiteral("Quitar la parada de combinación"));
    auto* fraAgregar = Control<QGroupBox>("fraAgregar", QStringLiteral("Agregar nueva parada"));
    auto* fraVolver = Control<QGroupBox>("fraVolver");
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    namespace F = Formulario;
    F::Poner(this, F::Columna({
        F::Fila({"Minutos máximos de espera en combinación:", fpMinutosEspera, F::Estirar()}),
        F::Fila({
            F::Columna({"Paradas puntos de combinación:", F::Control(lstParadas).Estira(1)}).Estira(1),
            F::Columna({F::Estirar(), cmdParadaAgregar, cmdParadaQuitar, F::Estirar()}),
            F::Marco(fraAgregar, F::Columna({F::Fila({F::Control(txtDescripcion).Estira(1), cmdBuscarParada}),
                                             F::Control(lstParadasBusqueda).Estira(1)}))
                .Estira(1),
        }).Estira(1),
        F::Marco(fraVolver, F::Botones({}, {cmdVolver})),
    }));
    resize(FuncionesVarias::TwipsAPixeles(10500, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(6500, this, Qt::Vertical));

    connect(cmdBuscarParada, &QPushButton::clicked, this, &frmParametrosCombinaciones::BuscarParadas);
    connect(txtDescripcion, &QLineEdit::returnPressed, this, &frmParametrosCombinaciones::BuscarParadas);
    connect(cmdParadaAgregar, &QPushButton::clicked, this, &frmParametrosCombinaciones::Agregar);
    connect(cmdParadaQuitar, &QPushButton::clicked, this, &frmParametrosCombinaciones::Quitar);
    connect(cmdVolver, &QPushButton::clicked, this, &frmParametrosCombinaciones::Volver);
    // The stops are stored at once; the minutes by "Volver", which is no cancel.
    VigilarCambios({fpMinutosEspera});
    NoSonCambios({txtDescripcion});
    Plataforma::SalidaCampo::GuardaAlSalir(cmdVolver);
}

bool frmParametrosCombinaciones::Form_Load()
{
    FuncionesVarias::ConfigurarEntero(fpMinutosEspera);
    Recargar();
    return true;
}

void frmParametrosCombinaciones::Recargar(const QString& id)
{
    ClsAplicacion* app = Aplicacion();
    // Emptied before the queries, so the list stays blank when no stop result arrives.
    lstParadas->clear();
    // The stored minutes replace typed ones.
    CambiosGuardados();
    // One call returns two results: first the minutes, then the stops. They must be read in that
    // order.
    if (app->ConsultarSQLMR(false, Llamada(QStringLiteral("frmParametrosCombinaciones_Design")), false))
        fpMinutosEspera->SetValue(app->Campo(QStringLiteral("MinutosMaximosEspera")));
    if (app->HayMasResultados()) {
        // The stops belong to the call already made, so the pending statement is continued instead
        // of a new one being sent.
        const bool hay = app->ConsultarSQLMR(true, Sentencia::Pendiente(), false);
        frmParametrosCombinacionesInterno::Llenar(lstParadas, app, hay);
    }
    // Without an Id no row is chosen here, as after Quitar, where the stop that was selected is
    // the one removed.
    if (id.isEmpty() || lstParadas->count() == 0)
        return;
    // Row 0 is the fallback that the loop overrides on a match. With Ids 4, 7, 9, asking for "7"
    // ends on row 1, and asking for "5" stays on row 0.
    lstParadas->setCurrentRow(0);
    for (int i = 0; i < lstParadas->count(); ++i)
        if (lstParadas->item(i)->data(Qt::UserRole).toString() == id) {
            lstParadas->setCurrentRow(i);
            break;
        }
}

void frmParametrosCombinaciones::BuscarParadas()
{
    ClsAplicacion* app = Aplicacion();
    const bool hay = app->ConsultarSQL(Llamada(QStringLiteral("frmParametrosCombinaciones_BuscarParadas")).Texto(txtDescripcion->text()));
    frmParametrosCombinacionesInterno::Llenar(lstParadasBusqueda, app, hay);
}

void frmParametrosCombinaciones::Agregar()
{
    const QListWidgetItem* elegida = lstParadasBusqueda->currentItem();
    // Qt keeps the current item and the selection apart: an item can be current without being
    // highlighted. Both are checked, so only a stop the user sees marked is added.
    if (!elegida || !elegida->isSelected()) {
        Plataforma::MsgBox(QStringLiteral("Debe seleccionar la parada que desea agregar"), vb::vbCritical,
                           frmParametrosCombinacionesInterno::kTitulo);
        return;
    }
    const QString id = elegida->data(Qt::UserRole).toString();
    // The same procedure adds and removes a stop; the second argument decides, "1" here and "0" in
    // Quitar.
    Aplicacion()->EjecutarSQL(Llamada(QStringLiteral("Servicios_Combinaciones_Parametros_ParadasUpd")).Texto(id).Texto(QStringLiteral("1")));
    Recargar(id);
}

void frmParametrosCombinaciones::Quitar()
{
    const QListWidgetItem* elegida = lstParadas->currentItem();
    if (!elegida || !elegida->isSelected()) {
        Plataforma::MsgBox(QStringLiteral("Debe seleccionar la parada que desea quitar."), vb::vbCritical,
                           frmParametrosCombinacionesInterno::kTitulo);
        return;
    }
    // The Id has to be read before Recargar, which clears lstParadas and so deletes the item
    // elegida points to.
    Aplicacion()->EjecutarSQL(Llamada(QStringLiteral("Servicios_Combinaciones_Parametros_ParadasUpd"))
                                  .Texto(elegida->data(Qt::UserRole).toString())
                                  .Texto(QStringLiteral("0")));
    Recargar();
}

void frmParametrosCombinaciones::Volver()
{
    // A refused store (the error already shown) keeps the window with the minutes typed.
    if (Aplicacion()->EjecutarSQL(Llamada(QStringLiteral("Servicios_Combinaciones_Parametros_Upd")).Texto(fpMinutosEspera->Value())) < 0)
        return;
    // Reached only when the store did not return a negative result, so the minutes count as saved
    // before the window closes.
    CambiosGuardados();
    close();
}

ZOLM_VENTANA(frmParametrosCombinaciones)

#include "moc_frmParametrosCombinaciones.cpp"
