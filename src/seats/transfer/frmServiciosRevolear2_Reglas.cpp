#include "frmServiciosRevolear2.h"

#include <QLabel>

#include "ui/board/GrillaPasajeros.h"
#include "ui/board/TableroPasajeros.h"
#include "ui/FuncionesVarias.h"

void frmServiciosRevolear2::Soltado(GrillaPasajeros* destino, QWidget* origen, int fila, int col)
{
    TableroPasajeros& t = *Tablero;
    if (destino == t.grdServicio1) {
        if (origen != t.picPapelera) {
            t.grdServicio1->SetPuntero(Qt::ArrowCursor);
            t.RecienSoltado = true;
        }
        if (origen == t.picPapelera) {
            t.VaciarPapeleraEnGrilla(t.grdServicio1, 1);
        } else if (origen == t.grdServicio2) {
            if (!t.HaySeleccion2)
                ReglaT(fila, col);
            else if (fila >= 1)
                t.PasarSeleccionAGrilla1();
        } else if (origen == t.grdServicio1 && !t.HaySeleccion1) {
            t.ReubicarEnServicio(t.grdServicio1, fila);
        }
        return;
    }
    // Service 2's side takes nothing before a service 2 is shown.
    if (destino != t.grdServicio2 || t.lblCodigoServicio2->text().trimmed().isEmpty())
        return;
    if (origen == t.picPapelera)
        t.VaciarPapeleraEnGrilla(t.grdServicio2, 2);
    else if (origen == t.grdServicio1)
        ReglaV(fila);
    else if (origen == t.grdServicio2 && !t.HaySeleccion2)
        t.ReubicarEnServicio(t.grdServicio2, fila);
}

void frmServiciosRevolear2::ReglaT(int fila, int col)
{
    TableroPasajeros& t = *Tablero;
    GrillaPasajeros* g1 = t.grdServicio1;
    GrillaPasajeros* g2 = t.grdServicio2;
    const int indice = t.ItemDeGrilla(g2);
    if (fila < 1 || indice == 0)
        return;
    ItemTablero& it = t.Items[indice];
    const int inicio = col < 1 ? 2 : col;
    int desde = t.ColumnaDeParada(g1, it.Origen, true);
    int hasta = t.ColumnaDeParada(g1, it.Destino, false);
    if (desde == 0 || hasta == 0) {
        desde = t.ColumnaDeParada(g1, it.OrigenOriginal, true);
        hasta = t.ColumnaDeParada(g1, it.DestinoOriginal, false);
    }
    const bool sentado = it.Butaca > 0;
    if (!sentado) {
        if (desde == 0)
            desde = 2;
        if (hasta == 0)
            hasta = g1->Cols() - 2;
    } else if (desde == 0 || hasta == 0 || desde >= hasta) {
        if (it.Tipo != QLatin1String("B")) {
            FuncionesVarias::MostrarMensaje(
                QStringLiteral("No se pueden pasar reservas ni stock si no coinciden origen, destino o sentido"));
            return;
        }
        if (desde == 0 && !t.CambiaOrigen) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("No puede modificar el origen de un pasaje"));
            return;
        }
        if (hasta == 0 && !t.CambiaDestino) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("No puede modificar el destino de un pasaje"));
            return;
        }
        if (desde == 0)
            desde = t.ColumnaLibreLimite(g1, true, 0, fila, inicio);
        if (hasta == 0)
            hasta = t.ColumnaLibreLimite(g1, false, desde, fila, 0);
    }
    // The stops in the other order on service 1: the whole journey.
    if (hasta < desde) {
        desde = 2;
        hasta = g1->Cols() - 2;
    }
    if (desde >= hasta)
        return;
    const QString butacaAnterior = QString::number(it.Butaca);
    QString butaca;
    if (sentado) {
        if (!t.FilaDisponible(g1, fila, desde, hasta))
            return;
        butaca = g1->Texto(fila, 0).trimmed();
        if (!t.ConfirmarCalidad(2, butacaAnterior, 1, butaca, g1))
            return;
    }
    g1->SetRedraw(false);
    g2->SetRedraw(false);
    const QString origen = t.ParadaDeColumna(g1, desde);
    const QString embarque = it.Tipo == QLatin1String("B") ? t.EmbarqueDeParada(1, origen) : it.Embarque;
    t.Trasladar(indice, 1, desde, hasta, butaca.toInt(), embarque, t.Servicio1.Fecha);
    if (sentado) {
        t.ColorearPlano(true, true, butaca, butaca);
        t.ColorearPlano(false, true, butacaAnterior, butacaAnterior);
    }
    g1->SetRedraw(true);
    g2->SetRedraw(true);
    t.MostrarMovido(g1, indice, sentado ? fila : 0);
    if (!sentado && it.EsParado)
        t.ControlarParados(1);
}

void frmServiciosRevolear2::ReglaV(int fila)
{
    TableroPasajeros& t = *Tablero;
    GrillaPasajeros* g1 = t.grdServicio1;
    GrillaPasajeros* g2 = t.grdServicio2;
    const int indice = t.ItemDeGrilla(g1);
    if (fila < 1 || indice == 0)
        return;
    ItemTablero& it = t.Items[indice];
    if (it.CodigoServicioCarga.trimmed() != t.lblCodigoServicio2->text().trimmed()
        || it.FechaServicioCarga.toString(QStringLiteral("dd/MM/yyyy HH:mm")) != t.lblFecha2->text()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se pueden traspasar butacas del servicio seleccionado originalmente"));
        return;
    }
    const int desde = t.ColumnaDeParada(g2, it.OrigenOriginal, true);
    const int hasta = t.ColumnaDeParada(g2, it.DestinoOriginal, false);
    // It goes back on the stops it was sold for: service 2 must have them.
    if (desde == 0 || hasta == 0) {
        FuncionesVarias::MostrarMensaje(desde == 0 ? QStringLiteral("No puede modificar el origen de un pasaje")
                                                   : QStringLiteral("No puede modificar el destino de un pasaje"));
        return;
    }
    const bool sentado = it.Butaca > 0;
    const QString butacaAnterior = QString::number(it.Butaca);
    QString butaca;
    if (sentado) {
        if (!t.FilaDisponible(g2, fila, desde, hasta)) {
            t.RecienSoltado = true;
            g2->SetRedraw(true);
            return;
        }
        butaca = g2->Texto(fila, 0).trimmed();
        if (!t.ConfirmarCalidad(1, butacaAnterior, 2, butaca, g2))
            return;
    }
    t.QuitarSeleccion(g1, false);
    t.PasarItemAlLado2(indice, fila, desde, hasta, butaca, it.OrigenOriginal, it.DestinoOriginal, it.EmbOriginal,
                       butacaAnterior);
}
