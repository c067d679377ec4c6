#pragma once
// "Comentarios a Paradas en Boletos por Transportista": the stops of a
// carrier company with the comment (100 characters) the operating company's
// tickets carry at each, typed in the grid and saved in one batch.

#include "ui/Ventana.h"

class CuadroCombo;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsGrilla;
class vaSpread;

class frmParadasTranspComentBoletos : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmParadasTranspComentBoletos(QWidget* padre = nullptr);
    ~frmParadasTranspComentBoletos() override;

    static constexpr int LargoComentario = 100;

    QString Empresa;

    QGroupBox* fraFiltro;
    QLineEdit* txtEmpresa;
    CuadroCombo* cmbEmpresaTransportista;
    QPushButton* cmdSeleccionarEmpresa;
    vaSpread* griParadas;
    QWidget* panBusqueda;
    QLabel* lblBusqueda;
    QPushButton* cmdAlta;
    QPushButton* cmdCancelar;
    QPushButton* cmdCopiarAlPortapapeles;

    bool Design() override;
    void CargarGrilla();
    void FormatearGrilla();
    // The whole grid in one batch; false when the server refused it (the
    // edits and their mark stay).
    bool GrabarComentarios();
    // The carrier whose stops the grid holds.
    QString TransportistaCargado() const { return m_cargado; }

protected:
    bool Form_Load() override;

private:
    void ElegirTransportista();
    void TextoCambiado();
    void ComboDejado();
    bool PreguntarYGrabar();
    void Aceptar();
    void MostrarTransportista(const QString& texto);

    std::unique_ptr<clsGrilla> m_buscador;
    bool m_omitirValidacion = false;
    bool m_cambiando = false;
    bool m_porTexto = false;
    QString m_cargado;
};
