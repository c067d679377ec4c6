#include "FuncionesVarias_Imagenes.h"

#include <QDir>
#include <QFile>

#include "FuncionesVarias.h"
#include "app/ClsAplicacion.h"
#include "app/LecturaBinaria.h"
#include "app/Llamada.h"
#include "NEEDED1.h"
#include "platform/ArchivoTexto.h"
#include "clsImagenInfo.h"
#include "platform/ArchivosPrograma.h"
#include "platform/RelojSistema.h"

namespace FuncionesVarias {

namespace {
namespace FuncionesVarias_ImagenesInterno {

Plataforma::ListaImagenes* g_listaImagenesImpresion = nullptr;

QString SelloImagen() { return RelojSistema::Ahora().toString(QStringLiteral("yyyyMMddHHmmss")); }

} // namespace FuncionesVarias_ImagenesInterno
} // namespace

Plataforma::ListaImagenes* ListaImagenesImpresion() { return FuncionesVarias_ImagenesInterno::g_listaImagenesImpresion; }

void FijarListaImagenesImpresion(Plataforma::ListaImagenes* lista) { FuncionesVarias_ImagenesInterno::g_listaImagenesImpresion = lista; }

Plataforma::ListaImagenes ListaImagenesImpresionInicial()
{
    Plataforma::ListaImagenes lista;
    QImage termica(384, 96, QImage::Format_RGB32);
    termica.fill(Qt::white);
    QImage cuadrado(200, 200, QImage::Format_RGB32);
    cuadrado.fill(Qt::white);
    lista.Add(kPrefijoImagenPredeterminada + QStringLiteral("_Termica"), termica, nullptr);
    lista.Add(kPrefijoImagenPredeterminada + QStringLiteral("_Cuadrado"), cuadrado, nullptr);
    return lista;
}

void CargarImagenesRutinaImpresion(const QString& empresa, qint32 rutinaImpresionId)
{
    Plataforma::ListaImagenes* lista = FuncionesVarias_ImagenesInterno::g_listaImagenesImpresion;
    if (!lista) {
        MostrarMensaje(QStringLiteral("No hay lista de imágenes de impresión"));
        return;
    }
    if (lista->Count() > 1)
        for (int i = lista->Count() - 1; i >= 0; --i)
            if (!lista->Key(i).startsWith(kPrefijoImagenPredeterminada))
                lista->Remove(i);

    const ClsAplicacion* sesion = NEEDED1::Aplicacion;
    ClsAplicacion lado(sesion->Driver());
    lado.FijarAjustesDeConexion(sesion->AjustesDeConexion());
    QString conexion;
    lado.Connect(0, conexion);
    if (!lado.ConnectSuccess) {
        const QString error = LecturaBinaria::PrimerMensaje(lado.Driver(), nullptr, lado.hdbc, nullptr);
        MostrarMensaje(error.isEmpty() ? QStringLiteral("No se pudo conectar con la base de datos") : error);
        return;
    }
    const auto lectura = LecturaBinaria::TodasLasFilas(
        lado.Driver(), lado.hstmt,
        Llamada(QStringLiteral("ImpresionRutinas_Imagenes_PorEmpresa_Get")).Texto(empresa.left(3)).Entero(rutinaImpresionId),
        QStringLiteral("Imagen"));
    if (lectura.fallo) {
        MostrarMensaje(lectura.error);
        lado.Disconnect();
        return;
    }
    const QString carpeta = Plataforma::CarpetaTemporalPrivada();
    for (const LecturaBinaria::FilaLeida& fila : lectura.filas) {
        const QString clave = fila.textos.value(QStringLiteral("NOMBRE"));
        const QString nombre = empresa + u'_' + QString::number(rutinaImpresionId) + u'_' + clave.trimmed() + u'_' +
                               FuncionesVarias_ImagenesInterno::SelloImagen() + QStringLiteral(".jpg");
        const QString ruta = Plataforma::ArchivoEnCarpeta(carpeta, nombre);
        if (carpeta.isEmpty() || ruta.isEmpty() ||
            !Plataforma::GuardarBytes(ruta, fila.bytes, QFile::ReadOwner | QFile::WriteOwner)) {
            MostrarMensaje(QStringLiteral("No se pudo guardar la imagen ") + clave);
            break;
        }
        const QImage imagen(ruta);
        QFile::remove(ruta);
        QString error;
        if (imagen.isNull())
            error = QStringLiteral("La imagen ") + clave + QStringLiteral(" no se puede leer");
        else
            lista->Add(clave, imagen, &error);
        if (!error.isEmpty()) {
            MostrarMensaje(error);
            break;
        }
    }
    lado.Disconnect();
}

bool ObtenerImagenImpresion(QImage& imagen, const QString& clave, const QString& clavePredeterminada,
                            bool usarPredeterminada)
{
    const Plataforma::ListaImagenes* lista = FuncionesVarias_ImagenesInterno::g_listaImagenesImpresion;
    if (!lista) {
        MostrarMensaje(QStringLiteral("No hay lista de imágenes de impresión"));
        return false;
    }
    int indice = lista->Buscar(clave);
    if (indice < 0 && !usarPredeterminada)
        return false;
    if (indice < 0)
        indice = lista->Buscar(clavePredeterminada);
    if (indice < 0) {
        MostrarMensaje(QStringLiteral("No está la imagen %1 en la lista de imágenes").arg(clavePredeterminada));
        return false;
    }
    imagen = lista->Picture(indice);
    return true;
}

void CalcularTamanoImagen(float& ancho, float& alto, const QImage& imagen, QString& archivo)
{
    if (archivo.isEmpty()) {
        const QString carpeta = Plataforma::CarpetaTemporalPrivada();
        const QString ruta = QDir(carpeta).filePath(TextoAleatorio(8) + u'_' + FuncionesVarias_ImagenesInterno::SelloImagen() + QStringLiteral(".jpg"));
        if (carpeta.isEmpty() || !imagen.save(ruta, "BMP")) {
            MostrarMensaje(QStringLiteral("No se pudo guardar la imagen en un archivo temporal"));
            return;
        }
        archivo = ruta;
    }
    clsImagenInfo info;
    info.ReadImageInfo(archivo);
    const float w = float(info.Width());
    const float h = float(info.Height());
    if (ancho == 0 && alto == 0) {
        ancho = w;
        alto = h;
    } else if (ancho == 0 || alto == 0) {
        if ((ancho == 0 && h == 0) || (alto == 0 && w == 0)) {
            MostrarMensaje(QStringLiteral("No se pudo leer el tamaño de la imagen: división por cero"));
            return;
        }
        if (ancho == 0)
            ancho = alto * w / h;
        else
            alto = ancho * h / w;
    }
    QFile::remove(archivo);
}

} // namespace FuncionesVarias
