#include "ConductoresGuardia.h"

#include <QColor>

#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/RegistroVentanas.h"
#include "ui/Ventana.h"

void ConductoresGuardia::Cargar(const ConductorGuardia& fila)
{
    ConductorGuardia f = fila;
    f.Marca.clear();
    f.Guardado = true;
    Filas << f;
}

int ConductoresGuardia::Agregar(const QString& empresa, const QString& legajo, const QString& nombre, bool* yaEstaba)
{
    *yaEstaba = false;
    bool guardado = false;
    for (int i = 0; i < Filas.size(); ++i) {
        if (!Filas.at(i).Es(empresa, legajo))
            continue;
        if (!Filas.at(i).Quitado()) {
            *yaEstaba = true;
            return i;
        }
        guardado = Filas.at(i).Guardado;
        Filas.removeAt(i);
        break;
    }
    ConductorGuardia f;
    f.Empresa = empresa.trimmed();
    f.Legajo = legajo.trimmed();
    f.Nombre = nombre;
    f.Marca = QStringLiteral("I");
    f.Orden = UltimoOrden() + 1;
    f.Guardado = guardado;
    Filas << f;
    return int(Filas.size()) - 1;
}

int ConductoresGuardia::Quitar(int i)
{
    if (i < 0 || i >= Filas.size())
        return -1;
    if (!Filas.at(i).Guardado) {
        Filas.removeAt(i);
        return FilaVisibleDesde(i);
    }
    Filas[i].Marca = QStringLiteral("D");
    return FilaVisibleDesde(i);
}

int ConductoresGuardia::Mover(int i, int paso)
{
    if (Filas.size() < 2 || i < 0 || i >= Filas.size())
        return i;
    int destino = i + paso;
    while (destino >= 0 && destino < Filas.size() && Filas.at(destino).Quitado())
        destino += paso;
    if (destino < 0 || destino >= Filas.size())
        return i;
    const int ordenI = Filas.at(i).Orden;
    const int ordenDestino = Filas.at(destino).Orden;
    Filas.swapItemsAt(i, destino);
    Filas[i].Orden = ordenI;
    Filas[destino].Orden = ordenDestino;
    Filas[i].Marca = QStringLiteral("I");
    Filas[destino].Marca = QStringLiteral("I");
    return destino;
}

int ConductoresGuardia::UltimoOrden() const
{
    for (int i = int(Filas.size()) - 1; i >= 0; --i)
        if (!Filas.at(i).Quitado())
            return Filas.at(i).Orden;
    return 0;
}

bool ConductoresGuardia::HayVisibles() const { return Visibles() > 0; }

int ConductoresGuardia::Visibles() const
{
    int n = 0;
    for (const ConductorGuardia& f : Filas)
        n += f.Quitado() ? 0 : 1;
    return n;
}

int ConductoresGuardia::FilaVisibleDesde(int i) const
{
    for (int k = std::max(i, 0); k < Filas.size(); ++k)
        if (!Filas.at(k).Quitado())
            return k;
    for (int k = std::min(i, int(Filas.size())) - 1; k >= 0; --k)
        if (!Filas.at(k).Quitado())
            return k;
    return -1;
}

void GrillaConductores::Mostrar(vaSpread* grilla, const ConductoresGuardia& lista, const ColumnasConductores& columnas)
{
    const int activa = grilla->ActiveRow();
    grilla->SetReDraw(false);
    grilla->SetMaxRows(int(lista.Filas.size()));
    const QColor presente(255, 192, 192);
    for (int i = 0; i < lista.Filas.size(); ++i) {
        const ConductorGuardia& f = lista.Filas.at(i);
        const int fila = i + 1;
        grilla->SetText(1, fila, f.Empresa);
        grilla->SetText(2, fila, f.Legajo);
        grilla->SetText(3, fila, f.Nombre);
        if (columnas.Asistencia > 0)
            grilla->SetText(columnas.Asistencia, fila, f.Presencia);
        if (columnas.Cierre > 0)
            grilla->SetText(columnas.Cierre, fila, f.Cierre);
        if (columnas.Marca > 0)
            grilla->SetText(columnas.Marca, fila, f.Marca);
        if (columnas.Orden > 0)
            grilla->SetText(columnas.Orden, fila, QString::number(f.Orden));
        grilla->Celdas(1, fila, grilla->MaxCols(), fila).SetBackColor(f.ConMarcas() ? presente : QColor(Qt::white));
        grilla->SetRowHidden(fila, f.Quitado());
    }
    if (grilla->MaxRows() > 0)
        grilla->Celdas(1, 1, grilla->MaxCols(), grilla->MaxRows()).SetLock(true);
    grilla->SetReDraw(true);
    if (activa >= 1 && activa <= grilla->MaxRows())
        grilla->SetActiveCell(1, activa);
}

int GrillaConductores::FilaActiva(const vaSpread* grilla, const ConductoresGuardia& lista)
{
    const int fila = grilla->ActiveRow();
    if (fila < 1 || fila > lista.Filas.size() || lista.Filas.at(fila - 1).Quitado())
        return -1;
    return fila - 1;
}

void GrillaConductores::Activar(vaSpread* grilla, int fila)
{
    if (fila >= 0 && fila < grilla->MaxRows())
        grilla->SetActiveCell(1, fila + 1);
}

bool ElegirConductor(const QString& empresa, QString* empresaElegida, QString* legajo, QString* nombre)
{
    Ventana* picker = RegistroVentanas::Instancia("frmSeleccionaPersonal");
    picker->Fijar("Empresa", empresa);
    Plataforma::MostrarModal(picker);
    *empresaElegida = picker->Leer("Empresa").toString().trimmed();
    *legajo = picker->Leer("Legajo").toString().trimmed();
    *nombre = picker->Leer("NombreApellido").toString();
    picker->Descargar();
    return !legajo->isEmpty();
}

QStringList EnviarConductores(ClsAplicacion& app, ConductoresGuardia& lista, const QString& insercion,
                              const QString& borrado, const QString& id, const QString& revision,
                              const std::function<void(int)>& avance)
{
    QStringList rechazos;
    QList<int> borrados;
    for (int i = 0; i < lista.Filas.size(); ++i) {
        ConductorGuardia& f = lista.Filas[i];
        if (f.Marca.isEmpty()) {
            if (avance)
                avance(i + 1);
            continue;
        }
        const bool alta = f.Marca == QLatin1String("I");
        Llamada llamada(alta ? insercion : borrado);
        llamada.Texto(id).Texto(f.Empresa).Texto(f.Legajo);
        if (alta)
            llamada.Texto(QString::number(f.Orden));
        llamada.Texto(revision);
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(app, llamada);
        if (r.Aceptada()) {
            if (alta) {
                f.Marca.clear();
                f.Guardado = true;
            } else {
                borrados.prepend(i);
            }
        } else {
            rechazos << f.Legajo + QLatin1Char(' ') + f.Nombre
                            + (r.Mensaje().trimmed().isEmpty() ? QString() : QStringLiteral(": ") + r.Mensaje().trimmed());
        }
        if (avance)
            avance(i + 1);
    }
    for (int i : borrados)
        lista.Filas.removeAt(i);
    return rechazos;
}
