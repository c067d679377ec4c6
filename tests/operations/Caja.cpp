/*
 * Builds and takes down the process-wide state that the cash windows work on: session names,
 * rights, report control, image list, program folder and printer. The constructor fills the
 * application object from the database and hands out pointers to its own members. The destructor
 * sets those pointers back to null and restores the earlier folder, so two of these objects must
 * not be alive at once.
 */
#include "Caja.h"

#include "operations/printing/SuperficieImpresion.h"
#include "platform/ArchivosPrograma.h"
#include "ui/FuncionesVarias_Imagenes.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"

namespace Caja {

Base::Base(const QString& legajo)
{
    app.Empresa = QStringLiteral("ZOL");
    app.Legajo = legajo;
    app.Usuario = servidor.ConsultarSql(QStringLiteral("SELECT Usuario FROM Usuarios WHERE Legajo = %1").arg(legajo.toInt()));
    app.Agencia = QStringLiteral("RET001");
    app.Modulo = QStringLiteral("2");
    NEEDED1::UsuarioSesion = app.Usuario;
    NEEDED1::EmpresaSesion = app.Empresa;
    seguridad.CargarColleccionesPermisos();
    NEEDED1::Seguridad = &seguridad;
    control.SetFuenteDatos(&fuente);
    FuncionesVarias::FijarControlReportePrincipal(&control);
    imagenes = FuncionesVarias::ListaImagenesImpresionInicial();
    FuncionesVarias::FijarListaImagenesImpresion(&imagenes);
    // Read before the next call replaces it, because the destructor puts this same folder back.
    carpetaAnterior = Plataforma::CarpetaPrograma();
    Plataforma::FijarCarpetaPrograma(carpeta.path());
    SuperficieImpresion::FijarInstaladas({SuperficieImpresion::kImpresoraPdf});
    SuperficieImpresion::FijarCarpetaPdf(carpeta.filePath(QStringLiteral("pdf")));
    Printer().Seleccionar(SuperficieImpresion::kImpresoraPdf);
    Printer().LimpiarTrazos();
}

Base::~Base()
{
    Printer().KillDoc();
    Printer().LimpiarTrazos();
    SuperficieImpresion::FijarInstaladas({});
    SuperficieImpresion::FijarCarpetaPdf(QString());
    SuperficieImpresion::FijarPredeterminada(QString());
    Plataforma::FijarCarpetaPrograma(carpetaAnterior);
    FuncionesVarias::FijarControlReportePrincipal(nullptr);
    FuncionesVarias::FijarListaImagenesImpresion(nullptr);
    NEEDED1::Seguridad = nullptr;
}

} // namespace Caja
