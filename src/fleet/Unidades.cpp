/*
 * Gathers the helpers the bus windows share: parsing departures, reading grid cells by header,
 * running writes, drawing the expiry marks, opening the seat-map viewer and locking a service. The
 * functions keep no state of their own; database access goes through the application object,
 * passed in or taken from NEEDED1, and grids and labels belong to the caller. A lock taken with
 * BloquearAsignacion is released by DesbloquearAsignacion with the same company, service and
 * departure.
 */
#include "Unidades.h"

#include <QLabel>
#include <QPainter>
#include <QSizePolicy>
#include <QWidget>
#include <memory>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/ControlReporte.h"
#include "platform/Modal.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

namespace Unidades {

QDateTime FechaHoraDeTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    // The first format that fits the whole text wins, and the day comes before the month:
    // "5/3/2024 8:30" fails the two-digit forms, matches "d/M/yyyy H:mm" and gives 5 March. A date
    // without a time gives midnight.
    for (const char* formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy H:mm", "d/M/yyyy H:mm",
                                "dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm"}) {
        const QDateTime leida = QDateTime::fromString(t, QLatin1String(formato));
        if (leida.isValid())
            return leida;
    }
    return QDateTime::fromString(t, Qt::ISODate);
}

QString Celda(const vaSpread* grilla, const QString& columna, int fila)
{
    // Row 0 holds the headers, so data rows start at 1 and an active row of 0 yields an empty
    // text.
    if (fila < 1 || fila > grilla->MaxRows())
        return QString();
    // The first header that matches wins. An unknown header gives the same empty text as an empty
    // cell, so callers cannot tell the two apart.
    for (int c = 1; c <= grilla->MaxCols(); ++c)
        if (grilla->GetText(c, 0).compare(columna, Qt::CaseInsensitive) == 0)
            return grilla->GetText(c, fila);
    return QString();
}

bool Grabar(ClsAplicacion& app, const Llamada& sql, const QString& sinRespuesta)
{
    const RespuestaGrabacion respuesta = RespuestaGrabacion::Grabar(app, sql);
    const bool fallo = app.RetornoEjecucion() != Db::SQL_SUCCESS;
    return respuesta.Informar(fallo ? QString() : sinRespuesta);
}

QVariant ControlReportePrincipal()
{
    return QVariant::fromValue(static_cast<QObject*>(FuncionesVarias::ControlReportePrincipal()));
}

Plataforma::ControlReporte* ReporteDe(const QVariant& objeto)
{
    // The cast gives null both for an invalid value and for an object of another class, so either
    // one ends in the program's control.
    if (auto* control = qobject_cast<Plataforma::ControlReporte*>(objeto.value<QObject*>()))
        return control;
    return FuncionesVarias::ControlReportePrograma();
}

QPixmap Marca(const QColor& color, QChar letra)
{
    QPixmap imagen(18, 18);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(color.darker(140));
    p.setBrush(color);
    p.drawEllipse(QRectF(1.5, 1.5, 15, 15));
    QFont fuente = p.font();
    fuente.setBold(true);
    fuente.setPixelSize(10);
    p.setFont(fuente);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 18, 18), Qt::AlignCenter, QString(letra));
    return imagen;
}

QPixmap Vacia()
{
    QPixmap imagen(18, 18);
    imagen.fill(Qt::transparent);
    return imagen;
}

// Both expired marks share one red and differ by their letter. The function Vacia needs its
// namespace here because the member of the same name hides it.
MarcasVencimiento::MarcasVencimiento()
    : Vacia(Unidades::Vacia()),
      Tecnica(Marca(QColor(46, 125, 50), QLatin1Char('T'))),
      TecnicaVencida(Marca(QColor(198, 40, 40), QLatin1Char('T'))),
      Seguro(Marca(QColor(21, 101, 192), QLatin1Char('S'))),
      SeguroVencido(Marca(QColor(198, 40, 40), QLatin1Char('S')))
{
}

void ColumnaDeImagenes(vaSpread* grilla, int col)
{
    // The range ends at the present row count, so call this after the rows are loaded.
    grilla->Celdas(col, 1, col, grilla->MaxRows())
        .SetCellType(TipoCelda::Imagen)
        .SetTypePictCenter(true)
        .SetTypePictStretch(true)
        .SetTypePictMaintainScale(true);
}

void MostrarPlano(QWidget* padre, const QString& empresa, const QString& distribucion)
{
    const std::unique_ptr<Ventana> plano = RegistroVentanas::Crear("frmPlanoMicroConsultar2", padre);
    if (!plano)
        return;
    plano->Fijar("Empresa", empresa).Fijar("Codigo", distribucion.left(3));
    Plataforma::MostrarModal(plano.get());
}

void MostrarPlanoElegido(QWidget* padre, const QString& empresa, const QString& distribucion)
{
    // Trimming comes before the cut: "  012 Doble" gives "012", where MostrarPlano alone would
    // take the two spaces and the "0".
    const QString codigo = distribucion.trimmed().left(3);
    if (codigo.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar un Plano de micro"));
        return;
    }
    MostrarPlano(padre, empresa, codigo);
}

void MostrarCantidad(QLabel* etiqueta, const vaSpread* grilla, const QString& nombre)
{
    // With 10 rows of which 3 are hidden the label reads "Visibles: 7" over "<nombre>:10". An
    // empty grid counts 0 of 0 and takes the short form.
    int visibles = 0;
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        if (!grilla->RowHidden(fila))
            ++visibles;
    if (visibles == grilla->MaxRows())
        etiqueta->setText(nombre + QStringLiteral(": ") + QString::number(grilla->MaxRows()));
    else
        etiqueta->setText(QStringLiteral("Visibles: ") + QString::number(visibles) + QLatin1Char('\n') + nombre
                          + QLatin1Char(':') + QString::number(grilla->MaxRows()));
}

long BloquearAsignacion(const QString& empresa, const QString& servicio, const QDateTime& salida)
{
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    const int retorno = app.EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Servicios_Bloquear_Asignacion2"))
                                            .Texto(empresa)
                                            .Texto(servicio)
                                            .FechaHora(salida)
                                            .Texto(QStringLiteral("ASI"))
                                            .Texto(app.Usuario));
    // toLong gives 0 for unreadable text too, so this flag is what separates a real 0 from no
    // number.
    bool numero = false;
    const long valor = app.SQLParamOut().trimmed().toLong(&numero);
    if (retorno == -1 || !Db::Exito(app.RetornoEjecucion()) || !app.RetornoRecibido() || !numero)
        return -1;
    return valor;
}

void DesbloquearAsignacion(const QString& empresa, const QString& servicio, const QDateTime& salida)
{
    // The arguments repeat those of the lock, including "ASI" and the user. The outcome is not
    // passed on to the caller.
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    app.EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Servicios_DesBloquear2"))
                        .Texto(empresa)
                        .Texto(servicio)
                        .FechaHora(salida)
                        .Texto(QStringLiteral("ASI"))
                        .Texto(app.Usuario));
}

void ReservarLugar(QWidget* marco)
{
    // sizePolicy() returns a copy, so the changed policy has to be set back on the frame.
    QSizePolicy politica = marco->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    marco->setSizePolicy(politica);
}

} // namespace Unidades
