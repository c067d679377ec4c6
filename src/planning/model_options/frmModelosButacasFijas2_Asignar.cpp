// Picking seats on the map, holding them for an agency, releasing them, the
// tree's choice and the save.

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "FilaStockAgencia.h"
#include "app/ClsAplicacion.h"
#include "app/RespuestaGrabacion.h"
#include "frmModelosButacasFijas2.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace frmModelosButacasFijas2_AsignarInterno {

// Under this role a node holds its key, "A_" plus the agency code for an agency and "B_" + seat +
// "A_" + agency for a seat. Under the next role it holds the bare code alone, the agency or the
// seat number. Asignar composes both, and Quitar, MostrarNodo and Aceptar tell nodes apart by the
// key's first letter.
constexpr int kRolClave = Qt::UserRole;
constexpr int kRolTag = Qt::UserRole + 1;

QString Clave(const QTreeWidgetItem* nodo) { return nodo->data(0, kRolClave).toString(); }
QString Tag(const QTreeWidgetItem* nodo) { return nodo->data(0, kRolTag).toString(); }

// The text after the first blank of a "code description" text.
QString Descripcion(const QString& texto)
{
    // "012 Terminal Norte" gives "Terminal Norte". A text without a blank, the empty one included,
    // gives an empty description.
    const qsizetype blanco = texto.indexOf(u' ');
    return blanco < 0 ? QString() : texto.mid(blanco + 1);
}

} // namespace frmModelosButacasFijas2_AsignarInterno
} // namespace

// The cell's background colour is the state that decides: a held seat is left alone, a picked one
// goes free, any other seat becomes picked. Painting and m_seleccionadas must therefore change
// together, or the next click would act on a colour that the collection contradicts.
void frmModelosButacasFijas2::AlternarButaca(vaSpread* grilla, int col, int fila)
{
    if (col < 1 || fila < 1)
        return;
    grilla->SetActiveCell(col, fila);
    grilla->clearSelection();
    if (!EsButaca(grilla, col, fila))
        return;
    const QColor fondo = grilla->Efectivo(col, fila).fondo;
    if (fondo == ColorAsignadas())
        return;
    const QString butaca = grilla->GetText(col, fila).trimmed();
    if (fondo == ColorSeleccionadas()) {
        PintarButaca(grilla, col, fila, EstadoButaca::Libre);
        m_seleccionadas.Quitar(butaca);
        return;
    }
    PintarButaca(grilla, col, fila, EstadoButaca::Elegida);
    LugarButaca b;
    b.Asiento = butaca;
    b.Fila = fila;
    b.Columna = col;
    b.Piso = grilla == grdDistribucionAlta ? QStringLiteral("A") : QStringLiteral("B");
    m_seleccionadas.Agregar(b);
}

// Ticking the box picks every free seat; clearing it unpicks every picked one.
void frmModelosButacasFijas2::SeleccionMasiva()
{
    const bool marcar = chkSeleccionMasiva->isChecked();
    for (vaSpread* g : {grdDistribucionAlta, grdDistribucionBaja})
        for (int fila = 1; fila <= g->MaxRows(); ++fila)
            for (int col = 1; col <= g->MaxCols(); ++col) {
                if (!EsButaca(g, col, fila))
                    continue;
                const QColor fondo = g->Efectivo(col, fila).fondo;
                const bool elegida = fondo == ColorSeleccionadas();
                // Toggles just the seats whose state differs from the box. When ticking, a seat
                // already picked by hand has elegida and marcar both true and is skipped; toggling
                // it would unpick it.
                if (fondo != ColorAsignadas() && elegida != marcar)
                    AlternarButaca(g, col, fila);
            }
}

// Runs after a removal. With the box clear it returns at once, so seats picked one by one stay
// picked; with the box ticked, the hand-picked ones go too, except in the Primera variant. A
// second call within the same removal finds the box already clear and does nothing.
void frmModelosButacasFijas2::LimpiarSeleccionMasiva()
{
    if (!chkSeleccionMasiva->isChecked())
        return;
    chkSeleccionMasiva->setChecked(false);
    if (!m_variante.Primera)
        SeleccionMasiva();
}

// Turns the picked seats into held ones under the agency's node. The checks all come before the
// first change, so a refused call leaves the picks, the tree and the assignments as they were.
void frmModelosButacasFijas2::Asignar()
{
    if (cmbAgencias->currentText().isEmpty()) {
        Plataforma::MsgBox(QStringLiteral("Debe seleccionar una agencia"), vb::vbCritical, QStringLiteral("Atención"), this);
        return;
    }
    if (m_seleccionadas.Todas().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna butaca seleccionada"));
        return;
    }
    const QString agencia = FuncionesVarias::ComboObtenerCodigo(cmbAgencias);
    const QString descripcion = FuncionesVarias::ComboObtenerDescripcion(cmbAgencias, agencia);
    if (optParadaSeleccion[1]->isChecked() && cmbParadas->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No seleccionó ninguna parada para el stock"));
        return;
    }
    // Whole service is the default and carries no stop; options 0 and 1 replace it with the text
    // of the label or of the combo.
    QString tipo = TipoStockButaca::TodoElServicio;
    QString parada;
    if (optParadaSeleccion[0]->isChecked()) {
        tipo = TipoStockButaca::DesdeParadaAsociada;
        parada = lblParadaAsociada->text().trimmed();
    } else if (optParadaSeleccion[1]->isChecked()) {
        tipo = TipoStockButaca::DesdeParada;
        parada = cmbParadas->currentText().trimmed();
    }
    const QString texto =
        TipoStockButaca::Texto(tipo, frmModelosButacasFijas2_AsignarInterno::Descripcion(parada));

    QTreeWidgetItem* nodoAgencia = NodoDeAgencia(agencia);
    // An agency already in the tree keeps its node and gains the new seats under it.
    if (!nodoAgencia)
        nodoAgencia = AgregarNodo(nullptr, QStringLiteral("A_") + agencia, descripcion, QStringLiteral("Agencias"), agencia);
    for (const LugarButaca& b : m_seleccionadas.Todas()) {
        // Seat 12 held for agency 45 gets the key "B_12A_45", which names both the tree node and
        // its entry in m_asignaciones.
        const QString clave = QStringLiteral("B_") + b.Asiento + QStringLiteral("A_") + agencia;
        // The stop code is the first three characters of the text: "012 Terminal Norte" stores
        // "012", and the whole text is kept beside it for showing the node again.
        m_asignaciones.insert(clave, {clave, agencia, b.Asiento, tipo, parada.left(3), parada});
        AgregarNodo(nodoAgencia, clave, b.Asiento + texto, QStringLiteral("Butacas"), b.Asiento);
        m_asignadas.Agregar(b);
    }
    // Emptied only after the loop, which walks this same list by reference. The repaint comes last
    // so that it sees the seats as held and no longer as picked.
    m_seleccionadas.Vaciar();
    Repintar();
    MarcarCambio();
}

void frmModelosButacasFijas2::Quitar()
{
    namespace I = frmModelosButacasFijas2_AsignarInterno;
    QTreeWidgetItem* nodo = trvAgencias->currentItem();
    // A current item is not enough: it must also be selected, since a tree can keep a current item
    // with nothing highlighted.
    if (!nodo || !nodo->isSelected()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay nada seleccionada para quitar"));
        return;
    }
    // Taking nodes out moves the tree's choice; it shows nothing.
    const QSignalBlocker silencio(trvAgencias);
    const QString clave = I::Clave(nodo);
    if (clave.startsWith(u'B')) {
        // The parent and the seat number are taken from the node before QuitarNodo takes it out of
        // the tree.
        QTreeWidgetItem* agencia = nodo->parent();
        m_asignadas.Quitar(I::Tag(nodo));
        QuitarNodo(nodo);
        LimpiarSeleccionMasiva();
        // An agency stays only while it has a seat node left. With seats 5 and 7, removing 5 keeps
        // it; removing 7 afterwards takes the agency out as well.
        bool quedan = false;
        for (int i = 0; agencia && i < agencia->childCount(); ++i)
            quedan = quedan || I::Clave(agencia->child(i)).startsWith(u'B');
        if (agencia && !quedan) {
            QuitarNodo(agencia);
            LimpiarSeleccionMasiva();
        }
    } else if (clave.startsWith(u'A')) {
        // Releases every seat of the agency first, because the seat numbers are read from the
        // child nodes that leave with it.
        for (int i = 0; i < nodo->childCount(); ++i)
            if (I::Clave(nodo->child(i)).startsWith(u'B'))
                m_asignadas.Quitar(I::Tag(nodo->child(i)));
        QuitarNodo(nodo);
        LimpiarSeleccionMasiva();
    } else {
        QuitarNodo(nodo);
        LimpiarSeleccionMasiva();
    }
    // With nothing chosen, a second press gives the message instead of removing a neighbouring
    // node.
    trvAgencias->clearSelection();
    trvAgencias->setCurrentItem(nullptr);
    Repintar();
    MarcarCambio();
}

void frmModelosButacasFijas2::MostrarNodo()
{
    namespace I = frmModelosButacasFijas2_AsignarInterno;
    QTreeWidgetItem* nodo = trvAgencias->currentItem();
    if (!nodo || !nodo->isSelected())
        return;
    m_clickArbol = true;
    const QString clave = I::Clave(nodo);
    if (clave.startsWith(u'A')) {
        // The combo receives the agency code alone, taken from the node's tag.
        cmbAgencias->setEditText(I::Tag(nodo));
        OpcionElegida(2);
    } else if (nodo->parent()) {
        cmbAgencias->setEditText(I::Tag(nodo->parent()));
        if (m_asignaciones.contains(clave)) {
            const AsignacionButacaFija& a = m_asignaciones[clave];
            if (a.Tipo == TipoStockButaca::DesdeParadaAsociada) {
                // The stop shown is looked up again from the agency in the combo, not taken from
                // the assignment, so the combo has to be filled first.
                OpcionElegida(0);
            } else if (a.Tipo == TipoStockButaca::DesdeParada) {
                OpcionElegida(1);
                cmbParadas->setEditText(a.ParadaDesde);
            } else {
                OpcionElegida(2);
            }
        }
    }
    m_clickArbol = false;
}

// Option 0 is the agency's own stop, 1 a chosen stop and 2 the whole service. Asking for 0 can end
// in 1, when RefrescarParadaAsociada finds no stop for the agency.
void frmModelosButacasFijas2::OpcionElegida(int opcion)
{
    optParadaSeleccion[opcion]->setChecked(true);
    switch (opcion) {
    case 2:
        lblParadaAsociada->clear();
        HabilitarParadas(false);
        break;
    case 1:
        lblParadaAsociada->clear();
        HabilitarParadas(true);
        break;
    default:
        HabilitarParadas(false);
        RefrescarParadaAsociada();
        break;
    }
}

void frmModelosButacasFijas2::RefrescarParadaAsociada()
{
    // Without a valid agency code the options and the label stay as they are.
    if (!FuncionesVarias::ComboValidarCodigo(cmbAgencias))
        return;
    const QString agencia = FuncionesVarias::ComboObtenerCodigo(cmbAgencias);
    for (const ParadaAsociadaAgencia& p : std::as_const(m_paradasAsociadas))
        if (p.Agencia == agencia) {
            optParadaSeleccion[0]->setChecked(true);
            lblParadaAsociada->setText(p.Parada + QStringLiteral(" ") + p.Descripcion);
            HabilitarParadas(false);
            return;
        }
    // An agency without a stop of its own cannot use option 0, so the choice moves to a stop
    // picked from the combo.
    optParadaSeleccion[1]->setChecked(true);
    lblParadaAsociada->setText(QStringLiteral("Sin Parada Asociada"));
    HabilitarParadas(true);
}

void frmModelosButacasFijas2::Aceptar()
{
    namespace I = frmModelosButacasFijas2_AsignarInterno;
    ClsAplicacion* app = Aplicacion();
    const auto fallo = [this] {
        if (!m_variante.ErrorGrabacion.isEmpty())
            FuncionesVarias::MostrarMensaje(m_variante.ErrorGrabacion);
    };
    // The rows of an earlier text must be gone before these go.
    if (app->EjecutarSQL(FilaStockAgencia::Limpiar()) == -1 && m_variante.Primera) {
        fallo();
        return;
    }
    LoteLlamadas lote;
    // Rows go out in the order the nodes were added. Agency nodes are passed over; their code
    // travels in each seat's row, read from the parent's tag.
    for (const QString& clave : std::as_const(m_ordenNodos)) {
        QTreeWidgetItem* nodo = m_nodos.value(clave);
        if (!clave.startsWith(QLatin1String("B_")) || !nodo || !nodo->parent())
            continue;
        const AsignacionButacaFija& a = m_asignaciones[clave];
        FilaStockAgencia fila;
        fila.Empresa = Empresa;
        fila.Modelo = Servicio;
        fila.Agencia = I::Tag(nodo->parent());
        fila.Butaca = I::Tag(nodo);
        fila.Usuario = app->Usuario;
        fila.TipoStock = a.Tipo;
        // Only a chosen stop sends its code. For the agency's own stop the row goes with an empty
        // one, although the assignment holds the code.
        fila.ParadaDesde = a.Tipo == TipoStockButaca::DesdeParada ? a.Parada : QString();
        fila.Procedimiento = m_variante.FilaStock;
        lote << fila.Alta();
    }
    // The applying call closes the batch, after the rows it works on. With no seats held it is the
    // batch's only call.
    lote << Llamada(m_variante.Aplicar).Texto(Empresa).Texto(Servicio);
    if (!RespuestaGrabacion::Grabar(*app, lote).Informar()) {
        fallo();
        return;
    }
    // Reached only when the save succeeded; after a failure the window stays open with its tree,
    // ready for another try.
    CambiosGuardados();
    Descargar();
}
