# Any bytes as a particle emitter description: a clear error, or a simulation that stays within
# its pool.
ml_fuzz_target(particle_config SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/particles_fuzz.cpp
  DEPS platform_particles)
